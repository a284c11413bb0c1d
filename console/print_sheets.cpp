// The line printer's paper: head and paper movement for every byte of a spool file.
#include "console/print_sheets.h"

#include <cstdlib>
#include <strings.h>

namespace tavlor {
namespace {

constexpr unsigned char CarriageReturn = 13, LineFeed = 10, FormFeed = 12;
constexpr unsigned char CondensedOn = 15, CondensedOff = 18;

struct Head {
    // Starts with one blank sheet, so back() is valid before any byte arrives and empty input
    // still gives a sheet.
    std::vector<Sheet> sheets{1};
    int line = 0;
    int x = 0;
    bool condensed = false;
};

// Leaves x alone, because a line feed off the last line keeps the head's column; the form feed
// case resets x itself.
void next_sheet(Head& head) {
    head.sheets.emplace_back();
    head.line = 0;
}

void feed_line(Head& head) {
    if (++head.line == LinesPerSheet) next_sheet(head);
}

void strike(Head& head, unsigned char byte) {
    int pitch = head.condensed ? CondensedPitch : PicaPitch;
    // 255 is code page 437's no-break space: a blank like 32.
    if (byte != ' ' && byte != 255) {
        // The 80th pica character ends at 80 * 171 = 13680, within 13700; the 81st would end at
        // 13851 and wraps.
        if (head.x + pitch > PrintWidth) {
            feed_line(head);
            head.x = 0;
        }
        // back() is read after the wrap, which may have added a sheet.
        head.sheets.back().chars.push_back({head.line, head.x, head.condensed, byte});
    }
    // Blanks move the head too, even past the edge; only the next visible character then wraps.
    head.x += pitch;
}

}  // namespace

std::vector<Sheet> print_sheets(std::string_view spool_bytes) {
    Head head;
    for (char c : spool_bytes) {
        // Where char is signed, bytes from 128 up would be negative and fail the test for 32
        // without this cast.
        auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case CarriageReturn: head.x = 0; break;
            case LineFeed: feed_line(head); break;
            case FormFeed: next_sheet(head); head.x = 0; break;
            case CondensedOn: head.condensed = true; break;
            case CondensedOff: head.condensed = false; break;
            default:
                if (byte >= 32) strike(head, byte);
        }
    }
    std::vector<Sheet>& sheets = head.sheets;
    while (sheets.size() > 1 && sheets.back().chars.empty()) sheets.pop_back();
    return sheets;
}

namespace {

constexpr double PointsPerInch = 72;

Paper centred(const char* name, double width, double height) {
    double print_width = PrintWidth * PointsPerInch / UnitsPerInch;
    double print_height = LinesPerSheet * PointsPerInch / LinesPerInch;
    // Letter gives left (612 - 576.84) / 2 = 17.58 and top 0, as 66 lines fill its 792 points.
    return {name, width, height, (width - print_width) / 2, (height - print_height) / 2};
}

}  // namespace

Paper letter_paper() { return centred("Letter", 8.5 * PointsPerInch, 11 * PointsPerInch); }

Paper a4_paper() { return centred("A4", 210 / 25.4 * PointsPerInch, 297 / 25.4 * PointsPerInch); }

Paper paper_from_environment() {
    const char* setting = std::getenv("TAVLOR_PAPER");
    return setting && ::strcasecmp(setting, "a4") == 0 ? a4_paper() : letter_paper();
}

}  // namespace tavlor
