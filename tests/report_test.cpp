// The shared report idioms: the printer preparation and its messages on KeyHintRow, report
// lines placed by print column, and the form feeds of page breaks and of the closing.
#include <gtest/gtest.h>

#include <string>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/screen.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/report.h"
#include "scenario.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using namespace scenario;

namespace {

class Report : public scenario::SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        headless_start({});
        load_message_list(true);
        RunningTrap = &Kelviran.trap;
        KeyHintRow = 19;
    }
};

const std::string NowPrinting = std::string(19, ' ') + "Now printing report... " + std::string(19, ' ');

TEST_F(Report, PreparationShowsItsMessagesOnTheHintRow) {
    set_colour(11, 1);
    print_at(19, 1, std::string(80, 'x'));
    prepare_printer(Kelviran, 18, 80);
    EXPECT_EQ(text_at(19, 10, 61), NowPrinting) << "the 60 blanks clear the earlier message";
    EXPECT_EQ(text_at(19, 1, 9), std::string(9, 'x'));
    EXPECT_EQ(colour_at(19, 29), (Colour{14, 0}));
    EXPECT_EQ(colour_at(19, 10), (Colour{14, 0}));
    EXPECT_EQ(MemoryPrinter.current, "\x12");
    EXPECT_EQ(Printer.program, "KELVIRAN");
    EXPECT_EQ(Printer.width, 80);
    EXPECT_EQ(Printer.column, 2) << "the control byte takes a column of the line";
}

// The first byte fails: the printer box, and after the key the byte goes through and the
// second message stands on the error box's status row.
TEST_F(Report, AfterAPrinterErrorTheMessageIsOnRowSixteen) {
    HeadlessPrinter.fault = PrinterFault{1, 1, OutOfPaper, 0};
    headless_add_keys({"k"});
    Headless.before_key[0] = [] { EXPECT_EQ(text_at(11, 34, 12), "OUT OF PAPER"); };
    prepare_printer(Kelviran, 18, 80);
    EXPECT_EQ(Headless.keys_read, 1u);
    EXPECT_EQ(KeyHintRow, 16);
    EXPECT_EQ(text_at(16, 10, 61), NowPrinting);
    EXPECT_EQ(MemoryPrinter.current, "\x12");
}

TEST_F(Report, LinesPageBreaksAndClosing) {
    begin_report("KELVIRAN");
    print_report_line({{4, "AB"}, {10, "C"}});
    print_report_line({});
    print_report_line({{5, "0123456789"}, {8, "Z"}});  // past column 8: Z starts a new line
    page_break();
    print_report_lines({{{1, "P2"}}, {{3, "END"}}});
    finish_report();
    ASSERT_EQ(MemoryPrinter.finished.size(), 1u);
    EXPECT_EQ(MemoryPrinter.finished[0],
              "   AB    C\r\n\r\n    0123456789\r\n       Z\r\n\f\r\nP2\r\n  END\r\n\f\r\n\f\r\n");
    EXPECT_FALSE(Printer.in_report);
}

}  // namespace
