// Text files for the viewer: the disclaimer and the help texts, read into a shared line table,
// and the width of the box that shows them (kit/text_screen.h shows them).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlor {

constexpr int MaxTextLines = 25;
constexpr int MaxTextLineLength = 73;  // the widest line whose box still fits the screen

// Lines 1 to 25 (index 0 unused) of the last file loaded, and how many it had. A shorter
// file leaves the older lines above the count in place.
inline std::array<std::string, MaxTextLines + 1> TextLines;
inline std::int16_t TextLineCount = 0;
inline std::string TextFileName;  // the file load_text_file reads

// Reads TextFileName; a missing file raises 53. Lines past 25, or past 73 characters, are cut.
void load_text_file();
// The box's width for the lines loaded: 7 columns wider than the longest line, and at least
// `least` (the width of the suite's title).
std::int16_t measure_text_width(std::size_t least);

}  // namespace tavlor
