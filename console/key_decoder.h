// Terminal input to the key reader's keys: escape sequences of function, cursor and keypad
// keys, UTF-8 characters as code page 437, and control characters.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tavlor {

struct DecodedKey {
    enum Kind { Key, Ignored, Incomplete } kind;
    std::string key;           // a Key: one character, or character 0 and the PC scan code
    std::size_t length = 0;    // the bytes it took; nothing for Incomplete
};

// The first key of the bytes. With more_may_follow, bytes that may be the start of a longer
// sequence (an Esc, a part of an escape sequence or of a UTF-8 character) are Incomplete;
// without it they are what they are alone: a lone Esc is the Esc key, the rest is dropped.
// Sequences that mean nothing here (Alt chords, focus reports, pastes, mouse reports) and bytes
// that are not UTF-8 come back Ignored, whole, so that the next key is read cleanly.
DecodedKey decode_key(std::string_view bytes, bool more_may_follow);

}  // namespace tavlor
