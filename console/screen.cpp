// Screen cells, colours, the dialog box, centred text, the pause and screen images.
#include "console/screen.h"

#include <algorithm>

#include "console/files.h"
#include "console/platform.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

// Box-drawing characters of code page 437.
constexpr char DoubleTopLeft = '\xC9', DoubleHorizontal = '\xCD', DoubleTopRight = '\xBB';
constexpr char DoubleVertical = '\xBA', DoubleLeftTee = '\xCC', DoubleRightTee = '\xB9';
constexpr char DoubleBottomLeft = '\xC8', DoubleBottomRight = '\xBC';

// The width is raised to at least 2 so that the first and last characters always have a cell each.
// print_at clamps the position, so a row number past the screen lands on its edge row.
void box_row(int row, int left, int width, char first, char fill, char last) {
    std::string line(static_cast<std::size_t>(std::max(width, 2)), fill);
    line.front() = first;
    line.back() = last;
    print_at(row, left, line);
}

}  // namespace

std::uint8_t colour_attr(int foreground, int background) {
    // Blinking is asked for by adding 16 to the foreground, which goes into the top bit.
    // Foreground 30 on background 4 gives 0x0E, 0x40 and 0x80 together, 0xCE.
    std::uint8_t blink = foreground >= 16 ? 0x80 : 0;
    return static_cast<std::uint8_t>((foreground & 15) | ((background & 7) << 4) | blink);
}

void set_colour(int foreground, int background) { Screen.attr = colour_attr(foreground, background); }

void clear_screen() {
    Screen.cells.fill(Cell{' ', Screen.attr});
    Screen.row = Screen.column = 1;
}

void locate(int row, int column) {
    // Positions outside the screen are moved to its edge, so the cell_at call in print_text cannot
    // raise an error for a position set here.
    Screen.row = std::clamp(row, 1, ScreenRows);
    Screen.column = std::clamp(column, 1, ScreenColumns);
}

void hide_cursor() { platform_hide_cursor(); }

Cell& cell_at(int row, int column) {
    // Unlike locate, a position off the screen raises an error, since the caller gets a reference
    // to write through. Row 2, column 1 is cell 80.
    if (row < 1 || row > ScreenRows || column < 1 || column > ScreenColumns) throw RunTimeError{SubscriptOutOfRange};
    return Screen.cells[static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1))];
}

void print_text(std::string_view text) {
    for (char c : text) {
        cell_at(Screen.row, Screen.column) = Cell{static_cast<std::uint8_t>(c), Screen.attr};
        if (Screen.column < ScreenColumns) {
            ++Screen.column;
        } else if (Screen.row < ScreenRows) {
            Screen.column = 1;
            ++Screen.row;
        } else {
            // The position stays on the last cell, so a later write without a locate replaces that
            // cell.
            break;  // the last cell: the screen never scrolls
        }
    }
}

void print_at(int row, int column, std::string_view text) {
    locate(row, column);
    print_text(text);
}

std::string screen_text(int row, int column, int length) {
    std::string text;
    // The length is cut at column 80, so a request reaching past the edge gives a shorter text; a
    // column below 1 raises the error of cell_at.
    for (int c = column; c < column + length && c <= ScreenColumns; ++c)
        text += static_cast<char>(cell_at(row, c).ch);
    return text;
}

void switch_sound_on() {
    SoundLabel = "F2 - Sound OFF     ";
    SoundOn = true;
}

void draw_box(std::string_view title, std::string_view status, std::int16_t& top, std::int16_t bottom,
              std::int16_t width) {
    // The order of painting matters: the whole screen first, then the frame, then the inside, and
    // the texts last, since each layer overwrites the one below.
    set_colour(7, 4);
    clear_screen();
    set_colour(7, 0);
    // A width of 60 gives columns 10 to 69.
    int left = (81 - width) / 2;
    if (left < 1) left = 1;
    if (top < 1) top = 1;
    int right = left + width - 1;

    box_row(top, left, width, DoubleTopLeft, DoubleHorizontal, DoubleTopRight);
    box_row(top + 1, left, width, DoubleVertical, ' ', DoubleVertical);
    box_row(top + 2, left, width, DoubleLeftTee, DoubleHorizontal, DoubleRightTee);
    for (int r = top + 3; r <= bottom - 3; ++r) {
        print_at(r, left, std::string(1, DoubleVertical));
        print_at(r, right, std::string(1, DoubleVertical));
    }
    // With top 5 and bottom 20 the sides run over rows 8 to 17, this bar is row 18, the status row
    // 19 and the last line row 20. With bottom at top + 5 there are no rows between the bars, and
    // this one comes straight after the title's.
    int r = bottom - 3 >= top + 3 ? bottom - 2 : top + 3;
    box_row(r, left, width, DoubleLeftTee, DoubleHorizontal, DoubleRightTee);
    box_row(r + 1, left, width, DoubleVertical, ' ', DoubleVertical);
    box_row(r + 2, left, width, DoubleBottomLeft, DoubleHorizontal, DoubleBottomRight);

    set_colour(PromptColours);
    for (int row = top + 3; row <= bottom - 3; ++row)
        print_at(row, left + 1, std::string(static_cast<std::size_t>(std::max(width - 2, 0)), ' '));

    set_colour(StatusColours);
    print_centred(title, "", top + 1);
    print_centred(status, "", bottom - 1);
}

void draw_box(std::string_view title, std::string_view status, int top, std::int16_t bottom,
              std::int16_t width) {
    auto corrected = static_cast<std::int16_t>(top);
    // The local copy is a std::int16_t variable, so this call picks the overload taking a
    // reference and does not call itself; the corrected row is dropped with it.
    draw_box(title, status, corrected, bottom, width);
}

void print_centred(std::string_view first, std::string_view second, int row) {
    std::string text = std::string(first) + ' ' + std::string(second);
    // The joining blank counts even when second is empty: "Menu" is 5 characters long here and
    // starts at column 38. A text too long for the row starts at column 1 and runs on to the next.
    int column = (81 - static_cast<int>(text.size())) / 2;
    print_at(row, std::max(column, 1), text);
}

void pause_seconds() { platform_wait(1000); }
void show_screen_now() { platform_flush(); }

void show_screen_image(std::string_view image) {
    constexpr std::size_t Header = 7;
    if (image.size() < Header) throw RunTimeError{InputPastEnd};
    // The count of cell bytes is stored low byte first: 0xA0 then 0x0F is 160 + 15 * 256 = 4000, a
    // full screen of 2000 cells. Both length checks come before the first cell is changed, so a
    // short image leaves the screen as it was.
    std::size_t count = static_cast<std::uint8_t>(image[5]) | (static_cast<std::uint8_t>(image[6]) << 8);
    if (image.size() - Header < count) throw RunTimeError{InputPastEnd};
    // Bytes beyond the last cell are ignored, and an image with fewer bytes leaves the remaining
    // cells as they are.
    count = std::min(count, Screen.cells.size() * 2);
    for (std::size_t i = 0; i < count; ++i) {
        Cell& cell = Screen.cells[i / 2];
        auto byte = static_cast<std::uint8_t>(image[Header + i]);
        (i % 2 == 0 ? cell.ch : cell.attr) = byte;
    }
}

void load_screen_image(std::string_view file_name) {
    constexpr std::size_t LargestImage = 7 + 65535;  // the header and the most bytes it can announce
    platform_flush();  // a file on a slow disk or network keeps the screen before it up
    show_screen_image(read_data_file(file_name, LargestImage));
}

}  // namespace tavlor
