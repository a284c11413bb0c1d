// The line printer's paper: head and paper movement for every byte of a spool file.
#include "console/print_sheets.h"

#include <cstdlib>
#include <strings.h>
#include <utility>

namespace tavlor {
namespace {

constexpr unsigned char CarriageReturn = 13, LineFeed = 10, FormFeed = 12;
constexpr unsigned char CondensedOn = 15, CondensedOff = 18;

// A sheet comes out: a printed one takes the blank ones held back before it along.
void eject(SheetFeed& feed, std::vector<Sheet>& out) {
    if (feed.sheet.chars.empty()) {
        ++feed.blank_sheets;
    } else {
        out.resize(out.size() + feed.blank_sheets);
        out.push_back(std::move(feed.sheet));
        feed.blank_sheets = 0;
        feed.any_out = true;
    }
    feed.sheet = Sheet{};
    feed.line = 0;
}

void feed_line(SheetFeed& feed, std::vector<Sheet>& out) {
    if (++feed.line == LinesPerSheet) eject(feed, out);
}

void strike(SheetFeed& feed, unsigned char byte, std::vector<Sheet>& out) {
    int pitch = feed.condensed ? CondensedPitch : PicaPitch;
    // 255 is code page 437's no-break space: a blank like 32.
    if (byte != ' ' && byte != 255) {
        if (feed.x + pitch > PrintWidth) {
            feed_line(feed, out);
            feed.x = 0;
        }
        feed.sheet.chars.push_back({feed.line, feed.x, feed.condensed, byte});
    }
    feed.x += pitch;
}

}  // namespace

void feed_sheets(SheetFeed& feed, std::string_view bytes, std::vector<Sheet>& out) {
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case CarriageReturn: feed.x = 0; break;
            case LineFeed: feed_line(feed, out); break;
            case FormFeed: eject(feed, out); feed.x = 0; break;
            case CondensedOn: feed.condensed = true; break;
            case CondensedOff: feed.condensed = false; break;
            default:
                if (byte >= 32) strike(feed, byte, out);
        }
    }
}

void finish_sheets(SheetFeed& feed, std::vector<Sheet>& out) {
    // The blank sheets the closing form feeds eject are left out; a report that printed
    // nothing is one blank sheet.
    if (!feed.sheet.chars.empty()) eject(feed, out);
    else if (!feed.any_out) out.emplace_back();
    feed = SheetFeed{};
}

std::vector<Sheet> print_sheets(std::string_view spool_bytes) {
    SheetFeed feed;
    std::vector<Sheet> sheets;
    feed_sheets(feed, spool_bytes, sheets);
    finish_sheets(feed, sheets);
    return sheets;
}

namespace {

constexpr double PointsPerInch = 72;

Paper centred(const char* name, double width, double height) {
    double print_width = PrintWidth * PointsPerInch / UnitsPerInch;
    double print_height = LinesPerSheet * PointsPerInch / LinesPerInch;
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
