// The line printer's paper: where each byte of a spool file lands, sheet by sheet, and the
// printing area on Letter and A4.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "console/print_sheets.h"

using namespace tavlor;
using namespace std::string_literals;

namespace {

// A sheet as text lines, each character at the column its head position gives at its pitch;
// "~" marks a character that is not on a column of that pitch, so a misplaced one shows.
std::vector<std::string> sheet_lines(const Sheet& sheet) {
    std::vector<std::string> lines;
    for (const PrintedChar& c : sheet.chars) {
        // A condensed character is measured at the condensed pitch even when a pica one precedes
        // it. With 171 units per pica column and 100 per condensed one, a condensed character at
        // 342 falls in column 3 with 42 units left over, so it comes out as "~".
        int pitch = c.condensed ? CondensedPitch : PicaPitch;
        auto column = static_cast<std::size_t>(c.x / pitch);
        // Lines skipped by the head become empty strings, while blank lines after the last
        // character do not appear at all; a sheet with no characters gives an empty list.
        if (lines.size() <= static_cast<std::size_t>(c.line)) lines.resize(static_cast<std::size_t>(c.line) + 1);
        std::string& line = lines[static_cast<std::size_t>(c.line)];
        // The line only grows, since a carriage return can bring the head back to an earlier
        // column; a character struck there replaces the one before it in this text form.
        if (line.size() <= column) line.resize(column + 1, ' ');
        line[column] = c.x % pitch == 0 ? static_cast<char>(c.code) : '~';
    }
    return lines;
}

// One inner list per sheet, so {} in an expected result stands for a blank sheet.
std::vector<std::vector<std::string>> layout(const std::string& bytes) {
    std::vector<std::vector<std::string>> sheets;
    for (const Sheet& sheet : print_sheets(bytes)) sheets.push_back(sheet_lines(sheet));
    return sheets;
}

std::string repeated(const std::string& line, int times) {
    std::string bytes;
    for (int k = 0; k < times; ++k) bytes += line;
    return bytes;
}

// The name becomes the ending of the GoogleTest test name, so it must be unique and hold only
// letters, digits and underscores.
struct LayoutCase {
    const char* name;
    std::string bytes;
    std::vector<std::vector<std::string>> sheets;
};

std::vector<std::string> numbered_lines(int from, int to) {
    std::vector<std::string> lines;
    for (int k = from; k <= to; ++k) lines.push_back('L' + std::to_string(k));
    return lines;
}

std::string numbered_bytes(int from, int to) {
    std::string bytes;
    for (int k = from; k <= to; ++k) bytes += 'L' + std::to_string(k) + "\r\n";
    return bytes;
}

const std::string Ruler80 = repeated("1234567890", 8);
const std::string Ruler137 = repeated("1234567890", 13) + "1234567";

// A form feed keeps its own CR LF, so text after it starts on the second line: {"", "  PAGE 2"}.
// After 66 full lines the head is already on sheet two, and a form feed there ejects it blank.
// Literals are split where a hex escape meets a letter such as B, which would be read as another
// hex digit, and the s suffix keeps the bytes after \x00.
std::vector<LayoutCase> layout_cases() {
    return {
        {"TwoPagesWithFormFeeds", "\x12  PAGE 1\r\n\r\n  row\r\n\x0c\r\n  PAGE 2\r\n\x0c\r\n\x0c\r\n",
         {{"  PAGE 1", "", "  row"}, {"", "  PAGE 2"}}},
        {"ClosingFormFeedsLeaveNoSheet", "A\r\n\x0c\r\n\x0c\r\n\x0c", {{"A"}}},
        {"BlankSheetInsideIsKept", "A\r\n\x0c\x0c" "B\r\n\x0c\r\n", {{"A"}, {}, {"B"}}},
        {"BlanksAndControlsAloneMakeABlankSheet", "\x12   \r\n\x0c\r\n\x0c", {{}}},
        {"EmptySpoolIsOneBlankSheet", "", {{}}},
        {"SixtySeventhLineStartsTheNextSheet", numbered_bytes(1, 70),
         {numbered_lines(1, 66), numbered_lines(67, 70)}},
        {"FullSheetThenFormFeedEjectsTheEmptyOne", numbered_bytes(1, 66) + "\x0c\r\nB\r\n",
         {numbered_lines(1, 66), {}, {"", "B"}}},
        {"EightyColumnsFitOneLine", Ruler80 + "\r\n", {{Ruler80}}},
        {"CondensedLineOf137Columns", "\x0f" + Ruler137 + "\r\n\x12", {{Ruler137}}},
        {"LongLineGoesOnAtTheNextLine", Ruler80 + "ABC\r\nD\r\n", {{Ruler80, "ABC", "D"}}},
        {"LongCondensedLineGoesOnAtTheNextLine", "\x0f" + Ruler137 + "XY\r\n", {{Ruler137, "XY"}}},
        {"BlanksPastTheEdgeAreDropped", Ruler80 + "     \r\nD\r\n", {{Ruler80, "D"}}},
        {"LineFeedAloneKeepsTheHeadPosition", "AB\nCD\r\n", {{"AB", "  CD"}}},
        {"OtherControlBytesTakeNoRoom", "A\x07\x1b\x01\x7f" "B\tC\x00" "D\r\n"s, {{"A\x7f" "BCD"}}},
        {"BoxAndDegreeCharacters", "\xda\xc4\xbf\r\n\xb3\xf8\xb3\r\n\xc0\xc4\xd9\r\n",
         {{"\xda\xc4\xbf", "\xb3\xf8\xb3", "\xc0\xc4\xd9"}}},
        {"NoBreakSpaceIsABlank", "A\xff" "B\r\n", {{"A B"}}},
    };
}

// GoogleTest finds this through the argument's namespace and shows the case name in place of a
// dump of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class SheetLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayout, PutsEveryCharacterWhereThePrinterStrikesIt) {
    EXPECT_EQ(layout(GetParam().bytes), GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetLayout, ::testing::ValuesIn(layout_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Exact head positions where the pitch changes inside a line and where CR alone overstrikes.
TEST(HeadPosition, PitchChangesAndOverstrikeKeepExactPositions) {
    // B ends at 2 x 171 = 342, where C starts; two condensed steps of 100 put E at 542. The
    // carriage return then sends X to 0 on the same line, and the characters stay in the order
    // struck.
    auto sheets = print_sheets("AB\x0f" "CD\x12" "E\rX_\r\n");
    // Must stop the test here, because sheets[0] is read below.
    ASSERT_EQ(sheets.size(), 1u);
    std::vector<PrintedChar> expected = {
        {0, 0, false, 'A'},   {0, 171, false, 'B'}, {0, 342, true, 'C'}, {0, 442, true, 'D'},
        {0, 542, false, 'E'}, {0, 0, false, 'X'},   {0, 171, false, '_'},
    };
    EXPECT_EQ(sheets[0].chars, expected);
}

// On every paper the PDFs know, the printing area lies inside the sheet, centred: a paper at
// least 8 by 11 inches takes it at its own size, so an 80-column pica line, a 137-column
// condensed line and all 66 lines fit; a smaller one takes it scaled down to fit its tighter
// side exactly.
TEST(Paper, PrintingAreaFitsEveryPaperCentred) {
    const double inch = 72.0 / UnitsPerInch;
    for (const PaperSize& size : paper_sizes()) {
        SCOPED_TRACE(size.name);
        const Paper paper = *paper_named(size.name);
        const bool small = size.width < PrintWidth * inch - 1e-9 || size.height < LinesPerSheet * 12 - 1e-9;
        EXPECT_EQ(paper.scale < 1, small);
        const double width = PrintWidth * inch * paper.scale, height = LinesPerSheet * 12 * paper.scale;
        EXPECT_NEAR(paper.left * 2 + width, paper.width, 1e-9);
        EXPECT_NEAR(paper.top * 2 + height, paper.height, 1e-9);
        EXPECT_GE(paper.left, -1e-9);
        EXPECT_GE(paper.top, -1e-9);
        if (small) {
            EXPECT_NEAR(std::min(paper.left, paper.top), 0, 1e-9) << "fits its tighter side";
        }
        EXPECT_LE(paper.left + 80 * PicaPitch * inch * paper.scale, paper.width - paper.left + 1e-9);
    }
    EXPECT_NEAR(letter_paper().width, 612, 1e-9);
    EXPECT_NEAR(letter_paper().top, 0, 1e-9);
    EXPECT_GE(letter_paper().left, 9);
    EXPECT_NEAR(a4_paper().height, 841.89, 0.01);
    EXPECT_NEAR(paper_named("ledger")->width, 1224, 1e-9);
    EXPECT_NEAR(paper_named("a5")->scale, 148 / 25.4 * 72 / (PrintWidth * inch), 1e-12);
    EXPECT_NEAR(paper_named("executive")->scale, 7.25 * 72 / (PrintWidth * inch), 1e-12);
}

// Papers are named in either case; a name the PDFs do not know gives none, never Letter.
TEST(Paper, NamedInEitherCase) {
    for (const char* name : {"a4", "A4", "Letter", "LEGAL", "ledger"}) EXPECT_TRUE(paper_named(name)) << name;
    EXPECT_STREQ(paper_named("A4")->name, "a4");
    for (const char* name : {"", "b5", "a4 ", "letterx", "a"}) EXPECT_FALSE(paper_named(name)) << name;
}

}  // namespace
