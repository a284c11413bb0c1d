// Escaping the control bytes of a text shown in a message.
#include "console/shown_text.h"

namespace tavlor {
namespace {

// Makes a text harmless to display in one pass, copying what is printable and sending other bytes
// here to become \xHH. shown_text asks utf8_length whether a sequence is well formed before
// code_point decodes it, because code_point checks nothing itself.
void escape(std::string& shown, unsigned char byte) {
    static constexpr char Hex[] = "0123456789abcdef";
    shown += "\\x";
    shown += Hex[byte >> 4];
    shown += Hex[byte & 15];
}

// The code point of the sequence at text[at], which utf8_length has found well formed.
unsigned long code_point(std::string_view text, std::size_t at, std::size_t length) {
    // The shift leaves the lead byte's payload bits: C3 A9 has length 2, so 0x1f keeps 3, and 3 <<
    // 6 | 0x29 is 0xE9.
    unsigned long code = static_cast<unsigned char>(text[at]) & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3f);
    return code;
}

}  // namespace

std::size_t utf8_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead > 0xf4 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (length == 0 || at + length > text.size()) return 0;
    unsigned long code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xc0) != 0x80) return 0;
        code = code << 6 | (byte(at + k) & 0x3f);
    }
    static constexpr unsigned long Least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, such as E0 80 80, which decodes to 0, and also surrogates.
    if (code < Least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

std::string shown_text(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t k = 0; k < text.size();) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c >= 0x20 && c < 0x7f) {
            shown += text[k++];
        } else if (const std::size_t length = c >= 0x80 ? utf8_length(text, k) : 0;
                   length > 0 && code_point(text, k, length) > 0x9f) {
            shown.append(text.substr(k, length));
            k += length;
        } else {
            // Only one byte is consumed, so C2 85 becomes \xc2 and then \x85.
            escape(shown, c);
            ++k;
        }
    }
    return shown;
}

}  // namespace tavlor
