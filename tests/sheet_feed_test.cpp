// The printer fed a spool file a piece at a time, as the PDF writer reads it: whatever the
// pieces, the sheets that come out are those of the whole file fed at once, the head, the
// print mode and the blank sheets held back carried from one piece to the next.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/print_sheets.h"
#include "tests/worked_reports.h"

using namespace tavlor;

namespace {

std::vector<Sheet> fed_in_pieces(std::string_view bytes, std::size_t piece) {
    SheetFeed feed;
    std::vector<Sheet> sheets;
    for (std::size_t at = 0; at < bytes.size(); at += piece) feed_sheets(feed, bytes.substr(at, piece), sheets);
    finish_sheets(feed, sheets);
    return sheets;
}

TEST(SheetFeed, PiecesGiveTheSheetsOfTheWhole) {
    // Condensed print across a piece's end, an overstrike, a line past the carriage, blank
    // sheets between printed ones and the closing form feeds.
    const std::string mixed = "\x0c\x0c  FIRST \x0f" "CONDENSED\x12 PICA\r___\r\n" + std::string(150, 'W') +
                              "\r\n\x0c\x0c\x0c  AFTER TWO BLANK SHEETS\r\n\x0c\x0c";
    for (const std::string& bytes : {mixed, sample::worked_report("KELSUMO"), sample::worked_report("KELVIRAN")}) {
        const std::vector<Sheet> whole = print_sheets(bytes);
        for (std::size_t piece : {1u, 3u, 64u}) {
            const std::vector<Sheet> pieces = fed_in_pieces(bytes, piece);
            ASSERT_EQ(pieces.size(), whole.size()) << "pieces of " << piece;
            for (std::size_t k = 0; k < whole.size(); ++k)
                EXPECT_TRUE(pieces[k].chars == whole[k].chars) << "sheet " << k + 1 << ", pieces of " << piece;
        }
    }
    EXPECT_EQ(fed_in_pieces("\x0c\x0c\x0c", 1).size(), 1u) << "a report that prints nothing is one blank sheet";
}

}  // namespace
