// The text-file viewer: the disclaimer and the help texts, read into a shared line table and
// shown in a box sized to their longest line.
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
std::int16_t measure_text_width();
// Loads and shows a file: line i of the body on row i + body_offset, from column 6. The box
// title is line 1, left in entry 29 unless empty_title is set (the disclaimer's way).
void show_text_file(std::string_view file_name, int body_offset, bool empty_title = false);

}  // namespace tavlor
