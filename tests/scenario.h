// Helpers for scenario tests on the headless back end: key scripts and screen reads.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"
#include "tests/support/headless.h"

namespace scenario {

inline const std::string F1 = tavlor::extended_key(59);
inline const std::string F2 = tavlor::extended_key(60);
inline const std::string Del = tavlor::extended_key(83);
inline const std::string Enter = "\r";
inline const std::string Esc = "\x1b";
inline const std::string Backspace = "\b";

// One key for each character of a typed text.
inline std::vector<std::string> typed(std::string_view text) {
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    return keys;
}

// Joins key lists: script({typed("12"), {Enter}}).
inline std::vector<std::string> script(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> keys;
    for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

// The answers to a dialog's fields in turn: each text typed, then Enter.
inline std::vector<std::string> fields(std::initializer_list<std::string> texts) {
    std::vector<std::string> keys;
    for (const std::string& text : texts) keys = script({keys, typed(text), {Enter}});
    return keys;
}

inline std::string text_at(int row, int column, int length) { return tavlor::screen_text(row, column, length); }

// The colour of a cell as "foreground on background" numbers, foreground + 16 when blinking.
struct Colour {
    int foreground, background;
    bool operator==(const Colour&) const = default;
};
inline Colour colour_at(int row, int column) {
    std::uint8_t attr = tavlor::cell_at(row, column).attr;
    return {(attr & 15) + ((attr & 0x80) ? 16 : 0), (attr >> 4) & 7};
}

inline std::ostream& operator<<(std::ostream& out, const Colour& c) {
    return out << c.foreground << " on " << c.background;
}

}  // namespace scenario
