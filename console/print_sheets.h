// The line printer's paper: lays the bytes of a spool file out on sheets, each character at
// the line and head position where a printer would strike it. Pure, for the PDF writer.
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavlor {

// Head positions count in 1/1710 inch, so a character is 171 units wide at 10 characters per
// inch and 100 units in condensed print at 17.1: both pitches are exact in whole units.
inline constexpr int UnitsPerInch = 1710;
inline constexpr int PicaPitch = 171;
inline constexpr int CondensedPitch = 100;
// The carriage prints 8 inches and a little: 137 condensed or 80 pica characters a line.
inline constexpr int PrintWidth = 137 * CondensedPitch;
// 6 lines per inch, 66 lines on an 11-inch form.
inline constexpr int LinesPerInch = 6;
inline constexpr int LinesPerSheet = 66;

// One character struck on a sheet. Blanks strike nothing and are not kept.
struct PrintedChar {
    int line = 0;            // 0 to LinesPerSheet - 1, from the top of the sheet
    int x = 0;               // head position of the character's left edge, in units
    bool condensed = false;  // struck at 17.1 characters per inch
    unsigned char code = 0;  // the code page 437 character
    bool operator==(const PrintedChar&) const = default;
};

// What one sheet carries, in the order the head struck it: characters struck again at the
// same place after a carriage return (overstrike) follow the first ones.
struct Sheet {
    std::vector<PrintedChar> chars;
};

// The sheets that come out of the printer for these bytes:
// - CR returns the head to the start of the line; LF feeds one line and keeps the head where
//   it is (the spool always sends both); text after CR alone prints over the line (overstrike).
// - FF (12) feeds to the top of the next sheet, head at the line's start.
// - 15 switches condensed print on and 18 switches it off, each taking no room on the line.
// - Other control bytes (0 to 31) print nothing and take no room; 32 to 255 are characters
//   (32 and 255, the no-break space, are blanks).
// - A feed past the 66th line goes on at the top of the next sheet.
// - A character that would pass the right edge of the carriage is printed at the start of
//   the next line instead, as a printer's automatic line feed does; blanks past the edge are
//   dropped, so a line that is only too long in its trailing blanks prints as one line.
// - The blank sheets the report's closing form feeds eject are left out; blank sheets
//   between printed ones are kept. A report that prints nothing gives one blank sheet.
std::vector<Sheet> print_sheets(std::string_view spool_bytes);

// The same printer fed a piece of the bytes at a time, so that a spool file of any length is
// laid out in the memory of the sheets one piece pushes out: the sheet in the printer and
// where its head stands, with the blank sheets that came out before it held back as a count
// until a printed one follows them.
struct SheetFeed {
    Sheet sheet;
    int line = 0;
    int x = 0;
    bool condensed = false;
    std::size_t blank_sheets = 0;
    bool any_out = false;  // a sheet has been handed out
};
// Feeds the bytes; the sheets that came out of the printer are appended to `out`.
void feed_sheets(SheetFeed& feed, std::string_view bytes, std::vector<Sheet>& out);
// The end of the bytes: the last printed sheet, with the blank ones before it, to `out`.
void finish_sheets(SheetFeed& feed, std::vector<Sheet>& out);

// A sheet of paper in points (1/72 inch) and where the carriage's printing area lies on it:
// the print width centred across the sheet, the 66 lines centred down it. A paper too small
// for the area (8 by 11 inches) takes it scaled down to fit, as a copier's "fit to page"
// does; a larger one takes it at its own size, so that the type keeps its pitch.
struct Paper {
    const char* name;
    double width = 0, height = 0;  // points
    double left = 0, top = 0;      // points from the sheet's left and top edges
    double scale = 1;              // of the printing area: 1, or less on a small paper
};

// A paper the PDFs know, by the name the paper settings give it (as /etc/papersize does).
struct PaperSize {
    const char* name;
    const char* words;     // what it is, for the manual and the messages
    double width, height;  // points
};
std::span<const PaperSize> paper_sizes();
// The paper of that name, in either case; nothing for a name the PDFs do not know.
std::optional<Paper> paper_named(std::string_view name);
Paper letter_paper();
Paper a4_paper();

}  // namespace tavlor
