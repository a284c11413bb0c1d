// Decoding of terminal input. Terminals differ in what they send for the same key (xterm,
// the Linux console, rxvt, PuTTY, screen and tmux, in normal or application mode), so every
// known form of a key is taken, and any other sequence is read to its end and dropped.
#include "console/key_decoder.h"

#include <cstdint>

#include "console/keys.h"
#include "rules/cp437.h"

namespace tavlor {
namespace {

constexpr char Esc = '\x1b';
constexpr std::size_t LongestSequence = 64;  // beyond this a sequence is noise

// PC scan codes.
constexpr int F1 = 59, Home = 71, Up = 72, PageUp = 73, Left = 75, Right = 77, End = 79,
              Down = 80, PageDown = 81, Insert = 82, Delete = 83, F11 = 133, BackTab = 15;

DecodedKey key(std::string text, std::size_t length) { return {DecodedKey::Key, std::move(text), length}; }
DecodedKey ignored(std::size_t length) { return {DecodedKey::Ignored, {}, length}; }
DecodedKey incomplete() { return {DecodedKey::Incomplete, {}, 0}; }

// Bytes that end here: more may complete them, or else they are dropped.
DecodedKey cut_short(std::size_t length, bool more_may_follow) {
    return more_may_follow ? incomplete() : ignored(length);
}

// Function key n (1 to 12) with the PC's codes for Shift, Ctrl and Alt (xterm modifier 2, 5, 3).
DecodedKey function_key(int n, int modifier, std::size_t length) {
    static constexpr int Plain[] = {0, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
    static constexpr int ShiftF1 = 84, CtrlF1 = 94, AltF1 = 104, ShiftF11 = 135, CtrlF11 = 137, AltF11 = 139;
    int scan = 0;
    if (modifier <= 1) scan = Plain[n];
    else if (modifier == 2) scan = n <= 10 ? ShiftF1 + n - 1 : ShiftF11 + n - 11;
    else if (modifier == 5) scan = n <= 10 ? CtrlF1 + n - 1 : CtrlF11 + n - 11;
    else if (modifier == 3) scan = n <= 10 ? AltF1 + n - 1 : AltF11 + n - 11;
    return scan ? key(extended_key(scan), length) : ignored(length);
}

// A cursor or editing key; with a modifier it is no key of this system.
DecodedKey editing_key(int scan, int modifier, std::size_t length) {
    return modifier <= 1 ? key(extended_key(scan), length) : ignored(length);
}

// The numbers of a sequence's parameters: "1;5" gives first 1 and second 5.
struct Parameters {
    int first = 0;
    int second = 0;
    bool private_mode = false;  // starts with "<", "=", ">" or "?": reports, not keys
};

Parameters read_parameters(std::string_view text) {
    Parameters p;
    int index = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            int& n = index == 0 ? p.first : p.second;
            if (index < 2 && n < 10000) n = n * 10 + (c - '0');
        } else if (c == ';' || c == ':') {
            ++index;
        } else {
            p.private_mode = true;
        }
    }
    return p;
}

// The "~" keys: Home, Insert, Delete, End, Page Up, Page Down and F1 to F12 by number.
DecodedKey tilde_key(const Parameters& p, std::size_t length) {
    switch (p.first) {
        case 1: case 7: return editing_key(Home, p.second, length);
        case 2: return editing_key(Insert, p.second, length);
        case 3: return editing_key(Delete, p.second, length);
        case 4: case 8: return editing_key(End, p.second, length);
        case 5: return editing_key(PageUp, p.second, length);
        case 6: return editing_key(PageDown, p.second, length);
        case 11: case 12: case 13: case 14: case 15: return function_key(p.first - 10, p.second, length);
        case 17: case 18: case 19: case 20: case 21: return function_key(p.first - 11, p.second, length);
        case 23: case 24: return function_key(p.first - 12, p.second, length);
        default: return ignored(length);  // bracketed paste marks 200 and 201 among them
    }
}

// The final letter of a sequence: cursor keys, Home and End, F1 to F4, and in application
// keypad mode the keypad's Enter, digits and operators.
DecodedKey letter_key(char final, const Parameters& p, bool keypad, std::size_t length) {
    switch (final) {
        case 'A': return editing_key(Up, p.second, length);
        case 'B': return editing_key(Down, p.second, length);
        case 'C': return editing_key(Right, p.second, length);
        case 'D': return editing_key(Left, p.second, length);
        case 'H': return editing_key(Home, p.second, length);
        case 'F': return editing_key(End, p.second, length);
        case 'P': case 'Q': case 'R': case 'S': return function_key(final - 'P' + 1, p.second, length);
        case 'Z': return editing_key(BackTab, 0, length);
        default: break;
    }
    if (!keypad || p.first || p.second) return ignored(length);
    if (final == 'M') return key("\r", length);
    if (final >= 'p' && final <= 'y') return key(std::string(1, static_cast<char>('0' + final - 'p')), length);
    static constexpr std::string_view Operators = "j*k+l,m-n.o/X=";
    for (std::size_t i = 0; i < Operators.size(); i += 2)
        if (Operators[i] == final) return key(std::string(1, Operators[i + 1]), length);
    return ignored(length);
}

// Esc [ or Esc O, its parameters, and a final byte; `start` is the first byte after them.
DecodedKey control_sequence(std::string_view bytes, std::size_t start, bool ss3, bool more_may_follow) {
    // The Linux console's F1 to F5: Esc [ [ A to Esc [ [ E.
    if (!ss3 && start < bytes.size() && bytes[start] == '[') {
        if (start + 1 >= bytes.size()) return cut_short(bytes.size(), more_may_follow);
        char letter = bytes[start + 1];
        return letter >= 'A' && letter <= 'E' ? function_key(letter - 'A' + 1, 0, start + 2) : ignored(start + 2);
    }
    // A mouse report of the oldest kind: Esc [ M and three bytes.
    if (!ss3 && start < bytes.size() && bytes[start] == 'M') {
        if (bytes.size() < start + 4) return cut_short(bytes.size(), more_may_follow);
        return ignored(start + 4);
    }
    std::size_t i = start;
    while (i < bytes.size() && i < LongestSequence) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c <= 0x3F) {  // parameters and intermediates
            ++i;
            continue;
        }
        if (c >= 0x40 && c <= 0x7E) {
            Parameters p = read_parameters(bytes.substr(start, i - start));
            std::size_t length = i + 1;
            if (p.private_mode) return ignored(length);
            if (c == '~' && !ss3) return tilde_key(p, length);
            return letter_key(static_cast<char>(c), p, ss3, length);
        }
        return ignored(i);  // a broken sequence: what came before the stray byte is dropped
    }
    if (i >= LongestSequence) return ignored(i);
    return cut_short(bytes.size(), more_may_follow);
}

// The length of the UTF-8 character that starts with this byte, or 0 when no character does.
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// A character from the second byte on, as code page 437.
DecodedKey character(std::string_view bytes, bool more_may_follow) {
    auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return key(std::string(1, static_cast<char>(lead)), 1);
    std::size_t length = utf8_length(lead);
    if (length == 0) return ignored(1);
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return more_may_follow ? incomplete() : ignored(i);
        auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return ignored(i);
        code = code << 6 | (next & 0x3F);
    }
    // Overlong forms and surrogates are no characters.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return ignored(length);
    int ch = unicode_to_cp437(code);
    return ch < 0 ? ignored(length) : key(std::string(1, static_cast<char>(ch)), length);
}

DecodedKey plain_key(std::string_view bytes, bool more_may_follow) {
    switch (bytes[0]) {
        case '\r': case '\n': return key("\r", 1);
        case '\x7f': case '\b': return key("\b", 1);
        case '\0': return ignored(1);
        default: return character(bytes, more_may_follow);
    }
}

// What follows an Esc: a sequence, an Alt chord (Esc and a key, or Esc and a sequence), or
// nothing at all, which is the Esc key itself.
DecodedKey escape(std::string_view bytes, bool more_may_follow) {
    if (bytes.size() == 1) return more_may_follow ? incomplete() : key("\x1b", 1);
    char next = bytes[1];
    if (next == '[') return control_sequence(bytes, 2, false, more_may_follow);
    if (next == 'O') return control_sequence(bytes, 2, true, more_may_follow);
    if (next == Esc) {
        // Esc Esc [ ... is Alt with a cursor or function key; two Escs alone are Esc pressed twice.
        if (bytes.size() == 2) return more_may_follow ? incomplete() : key("\x1b", 1);
        if (bytes[2] != '[' && bytes[2] != 'O') return key("\x1b", 1);
        DecodedKey inner = escape(bytes.substr(1), more_may_follow);
        return inner.kind == DecodedKey::Incomplete ? inner : ignored(inner.length + 1);
    }
    DecodedKey chord = plain_key(bytes.substr(1), more_may_follow);
    return chord.kind == DecodedKey::Incomplete ? chord : ignored(chord.length + 1);
}

}  // namespace

DecodedKey decode_key(std::string_view bytes, bool more_may_follow) {
    if (bytes.empty()) return incomplete();
    if (bytes[0] == Esc) return escape(bytes, more_may_follow);
    return plain_key(bytes, more_may_follow);
}

}  // namespace tavlor
