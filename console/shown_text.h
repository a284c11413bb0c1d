// Texts from outside the program (a typed value, a file name, a cell of a cases file) as a
// message shows them: no byte of theirs can steer the terminal the message lands on.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tavlor {

// The text with its control bytes (C0, DEL and the C1 range) and any byte that is not part
// of UTF-8 written as \xHH; printable ASCII and UTF-8 letters stay as they are.
std::string shown_text(std::string_view text);

// The length of the well-formed UTF-8 sequence of a character other than ASCII that starts at
// text[at]; 0 when the bytes there are not one.
std::size_t utf8_length(std::string_view text, std::size_t at);

}  // namespace tavlor
