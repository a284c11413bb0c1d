// The 80x25 text screen: the cell buffer every screen draws into, its colours, the shared
// screen texts, the boxed dialog, centred text, the one-second pause and screen images.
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
inline ScreenState Screen;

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

// The shared screen texts, titles and status lines of the boxes, each named once for what it
// says; entry 29 is scratch (a blank status, or a text a screen puts there itself).
enum MessageEntry : std::int16_t {
    TavlorTitle = 0,
    KelsumoTitle = 1,
    KelviranTitle = 2,
    KeldaponTitle = 3,
    Kelmosa1Title = 4,
    Kelmosa2Title = 5,
    KelfirneTitle = 6,
    EnterSelectionStatus = 7,       // "Enter Your Selection : "
    PressAnyKeyStatus = 8,          // "Press Any Key to Continue"
    ClientContractTitle = 9,        // client and contract data
    SteamLineDataTitle = 10,        // steam and line data
    InformationGivenTitle = 11,     // "The following is the information that you gave me"
    IsAboveCorrectStatus = 12,      // "Is the above correct (Y/N)?"
    ReadyToPrintTitle = 13,         // "I have completed my calculations and I'm ready to print"
    WarningTitle = 14,
    PrintOrRerunStatus = 15,        // "Press   to Print         Press   to Re-Run"
    InsideDiameterTitle = 16,       // inside diameter options
    ChangeDiametersStatus = 17,     // "Do you wish to change INSIDE DIAMETERS (Y/N)?"
    TechnicalDataTitle = 18,        // technical data entry
    PrinterReadyStatus = 19,        // "If your printer is ready, press <ENTER>"
    PipingMaterialTitle = 20,       // piping material selection
    StockSelectionTitle = 21,
    SatisfyingSizesTitle = 22,      // "The following pipe sizes satisfy your criteria ..."
    HardCopyStatus = 23,            // "Do you need a HARD COPY (Y/N)?"
    ErrorTitle = 24,
    ChangeCriteriaStatus = 25,      // "Do you wish to change the CRITERIA (Y/N)?"
    TypeNumberStatus = 26,          // "Type in the number to it's left and press <ENTER>"
    InputConfirmationTitle = 27,
    ResultsTitle = 28,
    ScratchEntry = 29,
};
inline std::array<std::string, 30> MessageList;
// The programs' copy differs from the shell's only by a blank at the end of entry 2.
void load_message_list(bool programs_copy);

inline bool SoundOn = true;
inline std::string SoundLabel = "F2 - Sound OFF     ";
void switch_sound_on();

// Clears the screen and draws a centred double-line box with title and status bars;
// a top row below 1 becomes 1, in the caller's variable too. Leaves colour 14 on 0.
void draw_box(std::int16_t title, std::int16_t status, std::int16_t& top, std::int16_t bottom,
              std::int16_t width);
void draw_box(std::int16_t title, std::int16_t status, int top, std::int16_t bottom,
              std::int16_t width);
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
