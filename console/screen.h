// The 80x25 text screen: the cell buffer every screen draws into, its colours, the boxed
// dialog, centred text, the one-second pause and screen images.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlor {

constexpr int ScreenRows = 25;
constexpr int ScreenColumns = 80;

// One cell: a code page 437 character and its attribute (low 4 bits foreground, next 3 bits
// background, top bit blink), exactly as a screen image stores it.
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

struct ScreenState {
    std::array<Cell, ScreenRows * ScreenColumns> cells{};
    std::uint8_t attr = 0x07;  // colour of the next write
    int row = 1;               // position of the next write, from (1, 1)
    int column = 1;
};
inline thread_local ScreenState Screen;

// Colour for the next writes: foreground 0-15 (plus 16 for blinking) on background 0-7.
void set_colour(int foreground, int background);

// The colour pairs the screens share.
struct ColourPair {
    int foreground;
    int background;
};
inline constexpr ColourPair PromptColours{11, 1};  // prompts and texts inside a box
inline constexpr ColourPair FieldColours{15, 4};   // a dialog field while it is edited
inline constexpr ColourPair StatusColours{14, 0};  // status lines, hints and the answers typed there
inline constexpr ColourPair NoticeColours{14, 1};  // a notice inside a box
inline constexpr ColourPair KeyNameColours{11, 0}; // key names picked out over a hint
inline void set_colour(ColourPair pair) { set_colour(pair.foreground, pair.background); }
std::uint8_t colour_attr(int foreground, int background);
// Fills all 2000 cells with blanks in the current colour.
void clear_screen();
void locate(int row, int column);
void hide_cursor();
// Writes at the current position and moves it on; a text running past column 80 continues on
// the next row, and nothing is written past the last cell, so the screen never scrolls.
void print_text(std::string_view text);
void print_at(int row, int column, std::string_view text);
Cell& cell_at(int row, int column);
// The characters of a row from a column, for the closing text and for tests.
std::string screen_text(int row, int column = 1, int length = ScreenColumns);

// The row of the printing messages (the printer's and the print queue's): the running program
// gives its own at its start, and an error trap may move them to its box's status row. Until a
// program gives one they are on the shell's row, 16.
inline thread_local std::int16_t KeyHintRow = 16;

inline bool SoundOn = true;
inline std::string SoundLabel = "F2 - Sound OFF     ";
void switch_sound_on();

// Clears the screen and draws a centred double-line box with this title and status on its
// bars; a top row below 1 becomes 1, in the caller's variable too. Leaves colour 14 on 0.
void draw_box(std::string_view title, std::string_view status, std::int16_t& top, std::int16_t bottom,
              std::int16_t width);
void draw_box(std::string_view title, std::string_view status, int top, std::int16_t bottom, std::int16_t width);
// Prints first, a blank and second as one text centred on the screen width.
void print_centred(std::string_view first, std::string_view second, int row);
void pause_seconds();
// Puts the screen as drawn so far on the terminal at once, for a screen that stays up while
// the program calculates without waiting for anything (a progress box).
void show_screen_now();

// Copies a screen image file onto the screen. A missing file raises 53; an image shorter
// than its header, or announcing more bytes than it holds, raises 62 (input past end).
void load_screen_image(std::string_view file_name);
void show_screen_image(std::string_view image);

}  // namespace tavlor
