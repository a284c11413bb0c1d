// The line printer's paper: head and paper movement for every byte of a spool file.
#include "console/print_sheets.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tavlor {
namespace {

constexpr unsigned char CarriageReturn = 13, LineFeed = 10, FormFeed = 12;
constexpr unsigned char CondensedOn = 15, CondensedOff = 18;

// A sheet comes out: a printed one takes the blank ones held back before it along.
void eject(SheetFeed& feed, std::vector<Sheet>& out) {
    // A sheet counts as blank when no character was struck on it, whatever line feeds or spaces it
    // took. Two form feeds after a printed sheet leave blank_sheets at 1; the next printed sheet
    // then adds one empty Sheet before itself, so page positions hold.
    if (feed.sheet.chars.empty()) {
        ++feed.blank_sheets;
    } else {
        out.resize(out.size() + feed.blank_sheets);
        out.push_back(std::move(feed.sheet));
        feed.blank_sheets = 0;
        feed.any_out = true;
    }
    // Only the sheet and line start afresh: x and condensed carry over, so a line feed off the
    // bottom keeps its column.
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
        // Only a visible character wraps, and one ending exactly at PrintWidth still fits. Blanks
        // just move x, even past the edge, so trailing spaces never cost a line.
        if (feed.x + pitch > PrintWidth) {
            feed_line(feed, out);
            feed.x = 0;
        }
        feed.sheet.chars.push_back({feed.line, feed.x, feed.condensed, byte});
    }
    feed.x += pitch;
}

}  // namespace

// All state between bytes lives in feed, so a report may come in pieces cut anywhere; the sheet in
// progress stays there until finish_sheets.
void feed_sheets(SheetFeed& feed, std::string_view bytes, std::vector<Sheet>& out) {
    for (char c : bytes) {
        // Where char is signed, bytes from 128 up would be negative and fail the test for 32
        // below.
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
    // Drops the trailing blank count and readies the feed for another report.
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
constexpr double inches(double length) { return length * PointsPerInch; }
// 210 mm becomes 210 / 25.4 * 72, about 595.3 points.
constexpr double millimetres(double length) { return length / 25.4 * PointsPerInch; }

constexpr PaperSize PaperSizes[] = {
    {"letter", "8.5 x 11 in", inches(8.5), inches(11)},
    {"legal", "8.5 x 14 in", inches(8.5), inches(14)},
    {"executive", "7.25 x 10.5 in", inches(7.25), inches(10.5)},
    {"tabloid", "11 x 17 in", inches(11), inches(17)},
    {"ledger", "17 x 11 in", inches(17), inches(11)},
    {"a3", "297 x 420 mm", millimetres(297), millimetres(420)},
    {"a4", "210 x 297 mm", millimetres(210), millimetres(297)},
    {"a5", "148 x 210 mm", millimetres(148), millimetres(210)},
};

Paper centred(const PaperSize& size) {
    const double print_width = PrintWidth * PointsPerInch / UnitsPerInch;
    const double print_height = LinesPerSheet * PointsPerInch / LinesPerInch;
    // One scale for both directions keeps proportions; 1.0 caps it, so larger paper only gains
    // margins. When it shrinks, the tighter direction's margin is 0.
    const double scale = std::min({1.0, size.width / print_width, size.height / print_height});
    return {size.name, size.width, size.height, (size.width - print_width * scale) / 2,
            (size.height - print_height * scale) / 2, scale};
}

}  // namespace

std::span<const PaperSize> paper_sizes() { return PaperSizes; }

std::optional<Paper> paper_named(std::string_view name) {
    // Lengths are compared first, as name need not end in a null: "A4" matches, "a" does not.
    for (const PaperSize& size : PaperSizes)
        if (name.size() == std::strlen(size.name) && ::strncasecmp(name.data(), size.name, name.size()) == 0)
            return centred(size);
    return std::nullopt;
}

// Dereferenced unchecked, so the table must keep its "letter" row; a4_paper likewise needs "a4".
Paper letter_paper() { return *paper_named("letter"); }

Paper a4_paper() { return *paper_named("a4"); }

}  // namespace tavlor
