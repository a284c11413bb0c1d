// Code page 437: the character set of the screen cells, the data files and the printer, and
// its Unicode forms for the terminal.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlor {

// The text with its letters a to z in capitals and every other byte as it was: how the key
// reader folds keys and the dialogs fold answers.
std::string upper_case(std::string_view text);

// The Unicode form of a code page 437 character, as shown on the screen.
char32_t cp437_to_unicode(std::uint8_t ch);

// The code page 437 character for a Unicode character, or -1 when the code page has none.
int unicode_to_cp437(char32_t u);

// A code page 437 text as UTF-8, for the terminal and for texts left on the normal screen.
std::string cp437_to_utf8(std::string_view text);

}  // namespace tavlor
