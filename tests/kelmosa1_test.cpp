// KELMOSA1 as the menu runs it, on the headless back end: the stock table and its selection,
// the user's own stock, the technical data with the consistency question and the velocity
// band, the three screens without a result, the result list and the report against the
// worked example, a printer off line, a value error restarting the program, and the chart
// page its PDF ends with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/repeat.h"
#include "console/speaker.h"
#include "kit/error_box.h"
#include "kit/job_header.h"
#include "kit/report.h"
#include "printed_report.h"
#include "programs/kelmosa1_calculation.h"
#include "programs/kelmosa1_quantities.h"
#include "programs/kelmosa1_run.h"
#include "rules/format.h"
#include "scenario.h"
#include "stock_scenario.h"
#include "tests/chart_pdf.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

std::vector<std::string> data_keys(const std::string& Q, const std::string& C, const std::string& Vmax,
                                   const std::string& Vmin) {
    return script({typed(Q), {Enter}, typed(C), {Enter}, typed(Vmax), {Enter}, typed(Vmin), {Enter}});
}

// Stock 7 (K 0.9), 3485 gpm at 5 per cent, band 1.75 to 9 ft/s, and the hard-copy answer.
std::vector<std::string> worked_example(const std::string& answer = "Y") {
    return script({job_header_keys(), {"7", Enter}, data_keys("3485", "5", "9", "1.75"), {answer, Enter}});
}

// Up to the first key of the technical data.
std::vector<std::string> to_technical_data() { return script({job_header_keys(), {"7", Enter}}); }

// The worked example's list: nominal size, velocity and head loss as the screen shows them.
struct ListedSize {
    const char *size, *velocity, *head_loss;
};
constexpr ListedSize WorkedSizes[] = {
    {"14.0", "7.67", "15.42"}, {"16.0", "5.83", "11.63"}, {"18.0", "4.58", "9.07"},
    {"20.0", "3.72", "7.31"},  {"24.0", "2.58", "5.01"},
};

std::string right(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// The report's lines down to the rule above the list.
std::vector<std::string> report_head(const std::string& stock_line) {
    const std::string rule(67, '+');
    return {
        " ",  // byte 18's column
        "",
        printed_line({{7, "THE SOFTWARE USED WAS <KELMOSA1> - VERSION 3.00 FROM THE TAVLOR SUITE"}}),
        printed_line({{9, std::string(ReportCreditText)}}),
        printed_line({{6, std::string(73, '+')}}),
        printed_line({{36, date_text()}}),
        "",
        printed_line({{10, "CLIENT - Acme Pulp   CONTRACT NO. 88-1042"}}),
        "",
        printed_line({{10, "LINE:  STOCK LINE 4"}}),
        "",
        "",
        "",
        printed_line({{39, "CRITERIA"}}),
        printed_line({{10, rule}}),
        printed_line({{14, "FLOW RATE =  3485  GPM   -   CONSISTENCY =  5  %"}}),
        "",
        printed_line({{10, "MINIMUM VELOCITY =  1.75  FPS   -   MAXIMUM VELOCITY =  9  FPS"}}),
        "",
        printed_line({{10, stock_line}}),
        "",
        "",
        "",
        "",
        printed_line({{37, "R E S U L T S"}}),
        printed_line({{10, rule}}),
        "",
        printed_line({{10, "THE FOLLOWING LIST OF SCHED 10 SS PIPE CAN MEET THE ABOVE CRITERIA."}}),
        "",
        printed_line({{18, "FRICTION HEAD LOSSES LISTED BELOW ARE BASED ON THE"}}),
        printed_line({{16, "UNIVERSITY OF MAINE CORRELATION OF BRECHT & HELLER DATA."}}),
        "",
        "",
        printed_line({{17, "NOMINAL"}, {39, "VELOCITY"}, {59, "FRICTION HEAD LOSS"}}),
        printed_line({{18, "SIZE"}, {41, "FPS"}, {59, "FEET PER 100 FEET"}}),
        printed_line({{10, rule}}),
    };
}

// The program runs on a record of the test's own.
class Kelmosa1Test : public StockProgramTest {
protected:
    RunRecord run_record;
    void SetUp() override {
        StockProgramTest::SetUp();
        SoundOn = true;
    }
    void TearDown() override {
        StockProgramTest::TearDown();
        SoundOn = true;
    }
    bool started() { return run_started(run_stock_sizing, run_record); }
    bool run(std::vector<std::string> keys) { return run_with_keys(run_stock_sizing, std::move(keys), run_record); }
    std::string& field(const Quantity& quantity) { return run_record.fields[&quantity]; }
};

TEST_F(Kelmosa1Test, StockTableAsDrawn) {
    headless_start(to_technical_data());
    Headless.before_key[job_header_keys().size()] = [] {
        EXPECT_EQ(KeyHintRow, 23);
        EXPECT_EQ(cell_at(2, 2).ch, 0xC9) << "a box of width 77 from column 2";
        EXPECT_EQ(cell_at(24, 78).ch, 0xBC);
        EXPECT_TRUE(centred_on(3, "S T O C K   S E L E C T I O N"));
        EXPECT_TRUE(centred_on(23, "Enter Your Selection : "));
        EXPECT_TRUE(centred_on(5, "  K in the table below is the STOCK FACTOR as used in the Riegel Equation"));
        EXPECT_TRUE(centred_on(7, "WHICH OF THE FOLLOWING STOCKS ARE YOU USING?"));
        EXPECT_EQ(text_at(9, 18, 43), " 1. Unbleached Sulphite ---------- K = 1.0 ");
        EXPECT_EQ(text_at(12, 18, 42), " 4. Bleached Sulphite ------------ K = 0.9");
        EXPECT_EQ(text_at(15, 18, 42), " 7. Reclaimed Paper -------------- K = 0.9");
        EXPECT_EQ(text_at(16, 18, 42), " 8. Canadian Kraft --------------- K = 1.2");
        EXPECT_EQ(text_at(17, 18, 42), " 9. Groundwood ------------------- K = 1.4");
        EXPECT_EQ(text_at(18, 18, 50), "10. User's Special Stock --------- K = Your Input ");
        EXPECT_EQ(colour_at(9, 18), (Colour{11, 1}));
        EXPECT_TRUE(centred_on(20, "F1 - Return to Main Menu                     Esc - Exit Program "));
        EXPECT_EQ(colour_at(20, 8), (Colour{11, 1}));
        EXPECT_EQ(cell_at(23, 52).ch, 22) << "an empty selection field";
        EXPECT_EQ(colour_at(23, 52), (Colour{30, 0}));
        EXPECT_EQ(colour_at(23, 53), (Colour{14, 0}));
    };
    EXPECT_FALSE(started());
    EXPECT_EQ(Headless.clock_seconds, 1.0) << "a second's pause after the selection";
}

// Each case types the selection accepted, rounded with halves to the even neighbour; the report
// names the stock chosen. The selections refused are in the dialogs' refusal table.
TEST_F(Kelmosa1Test, SelectionRoundsHalvesToEven) {
    struct Case {
        std::vector<std::string> accepted;
        const char* stock_line;
    };
    const Case cases[] = {
        {{"7", Enter}, "STOCK FRICTION FACTOR MULTIPLIER = 0.90 FOR Reclaimed Paper"},
        {typed("2.5"), "STOCK FRICTION FACTOR MULTIPLIER = 1.00 FOR Southern Kraft"},
        {typed("3.5"), "STOCK FRICTION FACTOR MULTIPLIER = 0.90 FOR Bleached Sulphite"},
        {typed("1.4"), "STOCK FRICTION FACTOR MULTIPLIER = 1.00 FOR Unbleached Sulphite"},
        // Row 10 asks for its factor and name; Enter keeps an empty factor (0) and the name.
        {script({typed("9.6"), {Enter, Enter}}), "STOCK FRICTION FACTOR MULTIPLIER = 0.00 FOR User's Special Stock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock_line);
        reset_printer();
        run_record.fields = {};
        headless_start(script({job_header_keys(), c.accepted, data_keys("3485", "5", "9", "1.75"), {"Y", Enter}}));
        EXPECT_TRUE(started());
        EXPECT_EQ(finished_report_lines().at(19), printed_line({{10, c.stock_line}}));
    }
}

// Row 10 takes the factor and name typed in its run; the next run shows the table as compiled,
// offers the factor typed before and the compiled name, and a factor of 0 lists no losses.
TEST_F(Kelmosa1Test, UserStockLastsOneRun) {
    std::vector<std::string> keys = script({job_header_keys(), {"1", "0", Enter}});
    const std::size_t factor = keys.size();
    keys = script({keys, typed("1.1"), {Enter}});
    const std::size_t name = keys.size();
    keys = script({keys, typed("My Stock"), {Enter}, data_keys("3485", "5", "9", "1.75"), {"Y", Enter}});
    headless_start(keys);
    Headless.before_key[factor] = [] {
        EXPECT_EQ(text_at(23, 15, 51), std::string(3, ' ') + "Enter STOCK FACTOR --------------- K =  \x16       ");
        EXPECT_EQ(colour_at(23, 58), (Colour{30, 0}));
        EXPECT_EQ(text_at(22, 4, 10), std::string(10, '\xCD')) << "the status bar's divider stays";
    };
    Headless.before_key[name] = [] {
        EXPECT_EQ(text_at(23, 18, 57), "Enter STOCK NAME -----------------   User's Special Stock");
        EXPECT_EQ(colour_at(23, 55), (Colour{30, 0}));
    };
    EXPECT_TRUE(started());
    std::vector<std::string> lines = finished_report_lines();
    EXPECT_EQ(lines.at(19), printed_line({{10, "STOCK FRICTION FACTOR MULTIPLIER = 1.10 FOR My Stock"}}));
    EXPECT_EQ(lines.at(37), printed_line({{19, "14.0"}, {39, "  7.67"}, {64, " 18.85"}})) << "15.42 / 0.9 x 1.1";

    reset_printer();
    keys = script({{Enter, Enter, Enter, Enter}});
    const std::size_t second_factor = keys.size();
    keys = script({keys, typed("0"), {Enter}});
    const std::size_t second_name = keys.size();
    keys = script({keys, {Enter, Enter, Enter, Enter, Enter, Enter}});
    headless_start(keys);
    Headless.before_key[3] = [] {
        EXPECT_EQ(text_at(18, 18, 49), "10. User's Special Stock --------- K = Your Input");
        EXPECT_EQ(text_at(23, 52, 3), "\x31" "0 ") << "the selection typed before";
    };
    Headless.before_key[second_factor] = [] { EXPECT_EQ(text_at(23, 58, 6), "1.1   "); };
    Headless.before_key[second_name] = [] { EXPECT_EQ(text_at(23, 55, 20), "User's Special Stock"); };
    EXPECT_TRUE(started());
    lines = finished_report_lines();
    EXPECT_EQ(lines.at(19), printed_line({{10, "STOCK FRICTION FACTOR MULTIPLIER = 0.00 FOR User's Special Stock"}}));
    for (std::size_t row = 37; row < 46; row += 2)
        EXPECT_EQ(lines.at(row).substr(63), "  0.00") << row;
}

// The four fields beside their prompts, each edited in its turn; the values refused are in the
// dialogs' refusal table.
TEST_F(Kelmosa1Test, TechnicalDataAsDrawn) {
    std::vector<std::string> keys = to_technical_data();
    const std::size_t flow = keys.size();
    keys = script({keys, typed("3485"), {Enter}});
    const std::size_t consistency = keys.size();
    keys = script({keys, typed("5"), {Enter}});
    const std::size_t max_velocity = keys.size();
    keys = script({keys, typed("9"), {Enter}});
    const std::size_t vmin = keys.size();
    headless_start(keys);
    Headless.before_key[flow] = [] {
        EXPECT_EQ(cell_at(2, 2).ch, 0xC9) << "a box of width 77 from column 2";
        EXPECT_EQ(cell_at(22, 78).ch, 0xBC);
        EXPECT_TRUE(centred_on(3, "T E C H N I C A L   D A T A   E N T R Y"));
        EXPECT_TRUE(centred_on(21, " "));
        EXPECT_TRUE(centred_on(18, "F1 - Return to Main Menu                      Esc - Exit Program"));
        EXPECT_EQ(colour_at(18, 8), (Colour{11, 1}));
        EXPECT_TRUE(centred_on(6, "THIS PROGRAM IS LIMITED TO CONSISTENCIES FROM 2 PER CENT TO 6 PER CENT"));
        EXPECT_EQ(colour_at(6, 5), (Colour{11, 1}));
        EXPECT_EQ(text_at(9, 17, 58), "Enter FLOW RATE in GPM       --------------    \x16          ");
        EXPECT_EQ(colour_at(9, 64), (Colour{31, 4}));
        EXPECT_EQ(colour_at(9, 73), (Colour{15, 4}));
        EXPECT_EQ(text_at(11, 17, 44), std::string(44, ' ')) << "each prompt comes with its field";
    };
    Headless.before_key[consistency] = [] {
        EXPECT_EQ(text_at(9, 64, 10), "3485      ");
        EXPECT_EQ(colour_at(9, 64), (Colour{11, 1}));
        EXPECT_EQ(text_at(11, 17, 44), "Enter PER CENT CONSISTENCY   -------------- ");
    };
    Headless.before_key[max_velocity] = [] {
        EXPECT_EQ(text_at(13, 17, 44), "Enter MAXIMUM VELOCITY in FPS ------------- ");
        EXPECT_EQ(colour_at(13, 64), (Colour{31, 4}));
        EXPECT_EQ(text_at(15, 17, 44), std::string(44, ' '));
    };
    Headless.before_key[vmin] = [] {
        EXPECT_EQ(text_at(15, 17, 44), "Enter MINIMUM VELOCITY in FPS ------------- ");
        EXPECT_EQ(colour_at(15, 64), (Colour{31, 4}));
    };
    EXPECT_FALSE(started());
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(field(StockSizingQuantities.flow), "3485");
}

// 2 and 6 per cent are accepted at once; 1.99 and 6.01 blink the limits, sound the tune and
// ask the question, where n ends the run.
TEST_F(Kelmosa1Test, ConsistencyLimits) {
    struct Case {
        const char* consistency;
        bool questioned;
    };
    for (const Case c : {Case{"2", false}, Case{"6", false}, Case{"1.99", true}, Case{"6.01", true}}) {
        SCOPED_TRACE(c.consistency);
        const auto keys = script({to_technical_data(), typed("3485"), {Enter}, typed(c.consistency), {Enter}});
        headless_start(script({keys, {"n", Enter}}));
        Headless.before_key[keys.size()] = [c] {
            if (c.questioned) {
                EXPECT_EQ(colour_at(6, 5), (Colour{31, 1})) << "the limits blink";
                EXPECT_TRUE(centred_on(21, "Do you wish to change CONSISTENCY (Y/N)?"));
                EXPECT_EQ(colour_at(21, 20), (Colour{14, 0}));
                const std::vector<Tone> tune = parse_tones("T122o1a64e32");
                ASSERT_GE(Headless.tones.size(), 2u);
                EXPECT_EQ(Headless.tones.back().frequency, tune.back().frequency);
                EXPECT_EQ(Headless.tones.end()[-2].frequency, tune.front().frequency);
                EXPECT_EQ(Headless.clock_seconds, 2.0) << "a second's pause before the question";
            } else {
                EXPECT_EQ(colour_at(6, 5), (Colour{11, 1}));
                EXPECT_TRUE(centred_on(21, " "));
                EXPECT_EQ(colour_at(13, 64), (Colour{31, 4})) << "the maximum velocity is asked";
            }
        };
        EXPECT_EQ(started(), c.questioned) << "n ends the run at the question";
    }
}

// The answer is read as a plain line: F1, F2 and Esc mean nothing there, Backspace deletes;
// any answer but n asks the consistency again, the limits blinking on; an accepted one steadies them.
TEST_F(Kelmosa1Test, ConsistencyQuestionAnswers) {
    std::vector<std::string> keys = script({to_technical_data(), typed("3485"), {Enter}, typed("7"), {Enter}});
    keys = script({keys, {F1, Esc, F2, "x", "y", Backspace}});
    const std::size_t echoed = keys.size();
    keys = script({keys, {Enter}});
    const std::size_t again = keys.size();
    keys = script({keys, typed("1"), {Enter, Enter}});
    const std::size_t empty_answer = keys.size();
    keys = script({keys, typed("5.5"), {Enter}});
    const std::size_t accepted = keys.size();
    headless_start(keys);
    Headless.before_key[echoed] = [] {
        EXPECT_EQ(text_at(21, 61, 3), "x  ");
        EXPECT_EQ(colour_at(21, 61), (Colour{14, 0}));
    };
    Headless.before_key[again] = [] {
        EXPECT_TRUE(centred_on(21, std::string(50, ' ')));
        EXPECT_EQ(colour_at(6, 5), (Colour{31, 1}));
        EXPECT_EQ(text_at(11, 64, 10), "7         ");
        EXPECT_EQ(colour_at(11, 64), (Colour{31, 4}));
    };
    Headless.before_key[empty_answer] = [] { EXPECT_EQ(colour_at(11, 64), (Colour{31, 4})); };
    Headless.before_key[accepted] = [] {
        EXPECT_EQ(colour_at(6, 5), (Colour{11, 1})) << "steady again";
        EXPECT_TRUE(centred_on(6, "THIS PROGRAM IS LIMITED TO CONSISTENCIES FROM 2 PER CENT TO 6 PER CENT"));
        EXPECT_EQ(colour_at(13, 64), (Colour{31, 4}));
    };
    EXPECT_FALSE(started());
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_TRUE(SoundOn) << "F2 in the answer does not switch the sound";
    EXPECT_EQ(field(StockSizingQuantities.answer), "");
    EXPECT_EQ(field(StockSizingQuantities.consistency), "5.5");
}

TEST_F(Kelmosa1Test, ConsistencyTuneIsSilentWithSoundOff) {
    const auto keys = script({to_technical_data(), typed("3485"), {Enter}, typed("1"), {Enter}});
    headless_start(script({keys, {"N", Enter}}));
    SoundOn = false;
    EXPECT_TRUE(started());
    EXPECT_TRUE(Headless.tones.empty());
}

// Vmax equal to Vmin: the bell and the message, then both asked again; the band 5 to 9 lists
// the 14- and 16-inch sizes.
TEST_F(Kelmosa1Test, VelocityBandMustBeOpen) {
    std::vector<std::string> keys = script({to_technical_data(), data_keys("3485", "5", "5", "5")});
    const std::size_t max_again = keys.size();
    keys = script({keys, typed("9"), {Enter}});
    const std::size_t min_again = keys.size();
    keys = script({keys, {Enter}});
    const std::size_t result = keys.size();
    headless_start(script({keys, {"N", Enter}}));
    Headless.before_key[max_again] = [] {
        EXPECT_EQ(Headless.bells, 1);
        EXPECT_TRUE(centred_on(21, "MAXIMUM VELOCITY must be greater than MINIMUM VELOCITY"));
        EXPECT_EQ(colour_at(21, 13), (Colour{14, 0}));
        EXPECT_EQ(text_at(13, 64, 10), "5         ") << "the last text offered";
        EXPECT_EQ(colour_at(13, 64), (Colour{31, 4}));
        EXPECT_EQ(Headless.clock_seconds, 2.0);
    };
    Headless.before_key[min_again] = [] {
        EXPECT_EQ(text_at(15, 64, 10), "5         ");
        EXPECT_EQ(colour_at(15, 64), (Colour{31, 4}));
    };
    Headless.before_key[result] = [] {
        EXPECT_EQ(Headless.clock_seconds, 3.0);
        EXPECT_EQ(text_at(7, 14, 4), "14.0");
        EXPECT_EQ(text_at(8, 14, 4), "16.0");
        EXPECT_EQ(text_at(9, 14, 4), "    ");
    };
    EXPECT_TRUE(started());
    EXPECT_EQ(Headless.bells, 1);
    EXPECT_TRUE(MemoryPrinter.finished.empty());
}

TEST_F(Kelmosa1Test, WorkedExampleResultScreen) {
    const auto keys = worked_example("x");
    headless_start(script({keys, {"n", Enter}}));
    Headless.before_key[keys.size() - 2] = [] {
        EXPECT_EQ(cell_at(1, 3).ch, 0xC9) << "a box of width 75 from column 3";
        EXPECT_EQ(cell_at(24, 77).ch, 0xBC);
        EXPECT_TRUE(centred_on(2, "The following pipe sizes satisfy your criteria based on SCH 10 SS pipe"));
        EXPECT_TRUE(centred_on(23, "Do you need a HARD COPY (Y/N)?"));
        EXPECT_TRUE(centred_on(20, "F1 - Return to Main Menu                      Esc - Exit Program"));
        EXPECT_EQ(text_at(5, 10, 60),
                  printed_line({{10, "NOMINAL PIPE SIZE"}, {32, "VELOCITY - FPS"}, {52, "HEAD LOSS/100 FEET"}}).substr(9));
        EXPECT_EQ(text_at(6, 4, 70), std::string(70, ' '));
        for (int i = 0; i < 5; ++i) {
            const ListedSize& s = WorkedSizes[i];
            EXPECT_EQ(text_at(7 + i, 10, 60),
                      printed_line({{14, s.size}, {34, right(s.velocity, 7)}, {59, right(s.head_loss, 7)}, {70, ""}})
                          .substr(9))
                << s.size;
        }
        EXPECT_EQ(colour_at(7, 14), (Colour{11, 1}));
        EXPECT_EQ(text_at(12, 4, 70), std::string(70, ' '));
        EXPECT_EQ(cell_at(23, 56).ch, 22);
        EXPECT_EQ(colour_at(23, 56), (Colour{30, 0}));
    };
    Headless.before_key[keys.size()] = [] { EXPECT_EQ(text_at(23, 56, 2), "X ") << "asked again, in capitals"; };
    EXPECT_TRUE(started());
    EXPECT_EQ(HeadlessPrinter.writes, 0) << "N prints nothing";
    EXPECT_EQ(field(StockSizingQuantities.answer), "N");
}

TEST_F(Kelmosa1Test, WorkedExampleReport) {
    EXPECT_TRUE(run(worked_example("y")));
    std::vector<std::string> expected = report_head("STOCK FRICTION FACTOR MULTIPLIER = 0.90 FOR Reclaimed Paper");
    for (const ListedSize& s : WorkedSizes) {
        expected.push_back("");
        expected.push_back(printed_line({{19, s.size}, {39, right(s.velocity, 6)}, {64, right(s.head_loss, 6)}}));
    }
    expected.insert(expected.end(), {"\f", "\f"});
    EXPECT_EQ(finished_report_lines(), expected);
    EXPECT_EQ(Printer.width, 80);
    EXPECT_TRUE(centred_on(23, "Now printing report..."));
    EXPECT_EQ(colour_at(23, 29), (Colour{14, 0}));
}

// Every field offers what it accepted last: a second run on Enter alone prints the same report.
TEST_F(Kelmosa1Test, FieldsOfferThePreviousRunsEntries) {
    EXPECT_TRUE(run(worked_example()));
    const std::string first = finished_report();
    reset_printer();
    EXPECT_TRUE(run(std::vector<std::string>(9, Enter)));
    EXPECT_EQ(finished_report(), first);
}

// All fifteen sizes listed start on row 6 and end on row 20 over the key hint; the 2.5-inch
// size reads 2.5 on the screen and in the report.
TEST_F(Kelmosa1Test, FifteenSizesListed) {
    const auto keys = script({job_header_keys(), {"1", Enter}, data_keys("1000", "4", "100", ".3"), {"Y", Enter}});
    headless_start(keys);
    Headless.before_key[keys.size() - 2] = [] {
        EXPECT_EQ(text_at(6, 10, 60), printed_line({{14, " 2.0"}, {34, "  87.80"}, {59, " 319.47"}, {70, ""}}).substr(9));
        EXPECT_EQ(text_at(7, 14, 4), " 2.5");
        EXPECT_EQ(text_at(20, 4, 70), "    F1 - R36.0n to Main Menu     0.33             Esc -   1.00rogram  ");
    };
    EXPECT_TRUE(started());
    const std::vector<std::string> lines = finished_report_lines();
    ASSERT_EQ(lines.size(), 36u + 30u + 2u);
    EXPECT_EQ(lines[36], "");
    EXPECT_EQ(lines[39], printed_line({{19, " 2.5"}, {39, " 58.83"}, {64, "211.39"}}));
    EXPECT_EQ(lines[65], printed_line({{19, "36.0"}, {39, "  0.33"}, {64, "  1.00"}}));
}

// The endings without a result list: the two velocity screens, where Y starts a new run from
// the job header and any other answer returns, and the no-size screen, which waits for a key.
TEST_F(Kelmosa1Test, EndingsWithoutAResult) {
    struct Case {
        const char *name, *Q, *Vmax, *Vmin;
        std::vector<std::string> lines;  // rows 12 to 14; none: the no-size screen
    };
    const Case cases[] = {
        {"minimum", "1", "9", "1.75",
         {"Your MINIMUM VELOCITY of 1.75 FPS cannot be satisfied with a 2",
          "inch pipe, which is the smallest size in my files. The velocity",
          "in a 2 inch pipe is 8.779944E-02 FPS, which is less than 1.75 FPS"}},
        // Worked in single precision the velocity is .4389971, not the .4389972 of the formula
        // rounded once.
        {"minimum at a rounding boundary", "5", "9", "1.75",
         {"Your MINIMUM VELOCITY of 1.75 FPS cannot be satisfied with a 2",
          "inch pipe, which is the smallest size in my files. The velocity",
          "in a 2 inch pipe is .4389971 FPS, which is less than 1.75 FPS"}},
        {"maximum", "100000", "9", "1.75",
         {"Your MAXIMUM VELOCITY of 9 FPS cannot be satisfied with a 36",
          "inch pipe, which is the largest size in my files. The velocity",
          "in a 36 inch pipe is 32.64184 FPS, which is greater than 9 FPS"}},
        {"no size", "3286.7", "5.2", "5.1", {}},
    };
    for (const Case& c : cases) {
        for (const char* answer : {"Y", "yes"}) {
            SCOPED_TRACE(std::string(c.name) + " " + answer);
            run_record.fields = {};
            const auto keys = script({to_technical_data(), data_keys(c.Q, "4", c.Vmax, c.Vmin)});
            // The no-size screen takes the answer's first key as the one it waits for.
            const bool no_size = c.lines.empty();
            headless_start(script({keys, no_size ? std::vector<std::string>{std::string(answer, 1)}
                                                 : script({typed(answer), {Enter}})}));
            Headless.before_key[keys.size()] = [&c] {
                if (c.lines.empty()) {
                    EXPECT_EQ(cell_at(7, 3).ch, 0xC9) << "a box of width 75 from column 3";
                    EXPECT_EQ(cell_at(15, 77).ch, 0xBC);
                    EXPECT_EQ(text_at(8, 4, 73), std::string(73, ' ')) << "no title";
                    EXPECT_TRUE(centred_on(11, "There are no pipe sizes on file which meet your criteria"));
                    EXPECT_EQ(colour_at(11, 12), (Colour{11, 1}));
                    EXPECT_TRUE(centred_on(14, "F1 - Return to Main Menu                      Esc - Exit Program"));
                    EXPECT_EQ(colour_at(14, 8), (Colour{14, 0}));
                    return;
                }
                EXPECT_EQ(cell_at(8, 5).ch, 0xC9) << "a box of width 70 from column 5";
                EXPECT_EQ(cell_at(18, 74).ch, 0xBC);
                EXPECT_TRUE(centred_on(9, "***   E R R O R   ***"));
                EXPECT_TRUE(centred_on(17, "Do you wish to change the CRITERIA (Y/N)?"));
                for (int k = 0; k < 3; ++k) EXPECT_TRUE(centred_on(12 + k, c.lines[static_cast<std::size_t>(k)]));
                EXPECT_EQ(colour_at(12, 8), (Colour{11, 1}));
            };
            if (!no_size)
                Headless.before_key[keys.size() + 1] = [answer] {
                    EXPECT_EQ(text_at(17, 61, 2), std::string(answer).substr(0, 1) + " ");
                };
            const bool new_run = !c.lines.empty() && std::string(answer) == "Y";
            EXPECT_EQ(started(), !new_run) << "a new run asks for more keys";
            if (new_run) {
                EXPECT_TRUE(centred_on(4, " C L I E N T   A N D   C O N T R A C T   D A T A "));
                EXPECT_EQ(text_at(8, 39, 9), "Acme Pulp") << "the fields keep their texts";
            }
            EXPECT_EQ(Headless.clock_seconds, 2.0);
        }
    }
}

// The printer is off line when the report starts: the printer box, and after a key the whole
// report, with "Now printing report..." on the box's status row.
TEST_F(Kelmosa1Test, PrinterOffLineWhenTheReportStarts) {
    expect_report_after_printer_boxes(run_stock_sizing, worked_example(), PrinterFault{1, 1, DeviceUnavailable, 0},
                                      "PRINTER NOT AVAILABLE", run_record);
}

// A negative flow inside a negative band lists sizes whose head loss is undefined: the value
// box, then the program starts again with its job header, not the menu, and its own hint row.
TEST_F(Kelmosa1Test, ValueErrorRestartsTheProgram) {
    const auto keys = script({to_technical_data(), data_keys("-3485", "5", "1", "-400")});
    headless_start(script({keys, {"k"}}));
    Headless.before_key[keys.size()] = [] {
        EXPECT_TRUE(centred_on(11, "You have entered a value which this"));
        EXPECT_EQ(ErrorNumber, IllegalFunctionCall);
        EXPECT_EQ(KeyHintRow, 23);
    };
    EXPECT_FALSE(started());
    EXPECT_EQ(Headless.keys_read, keys.size() + 1);
    EXPECT_TRUE(centred_on(4, " C L I E N T   A N D   C O N T R A C T   D A T A "));
    EXPECT_EQ(KeyHintRow, 23) << "set again by the new run";
    EXPECT_EQ(field(StockSizingQuantities.flow), "-3485");
}

// The worked example, all fifteen sizes and a band that lists one size printed into a spool
// folder: the PDF beside the spool file ends with the chart of the listed sizes, their sizes,
// head losses, band and axes real text, every text of it clear of the others and on the page;
// with the charts off it has none, and the spool file is the same byte for byte.
TEST_F(Kelmosa1Test, PdfEndsWithTheChartOfTheListedSizes) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        const char* charts;  // TAVLOR_CHARTS, or nullptr for unset
        std::vector<std::string> texts;  // besides those of every sizing's chart
    };
    std::vector<std::string> worked{"DESCRIPTION - STOCK LINE 4", "MINIMUM VELOCITY 1.75 FPS", "MAXIMUM VELOCITY 9 FPS"};
    for (const ListedSize& s : WorkedSizes) worked.insert(worked.end(), {s.size, s.head_loss});
    chart_check::TemporaryFolder folder;
    std::string spool;  // the worked example's spool file's bytes
    for (const Case& c :
         {Case{"worked example", worked_example(), nullptr, worked}, Case{"charts off", worked_example(), "off", {}},
          Case{"fifteen sizes", script({job_header_keys(), {"1", Enter}, data_keys("1000", "4", "100", ".3"), {"Y", Enter}}),
               nullptr, {"2.0", "2.5", "36.0", "319.47", "1.00", "MINIMUM VELOCITY .3 FPS", "MAXIMUM VELOCITY 100 FPS"}},
          Case{"one size", script({job_header_keys(), {"7", Enter}, data_keys("3485", "5", "8", "7"), {"Y", Enter}}),
               nullptr, {"14.0", "15.42", "MINIMUM VELOCITY 7 FPS", "MAXIMUM VELOCITY 8 FPS"}}}) {
        SCOPED_TRACE(c.name);
        run_record = RunRecord{};
        const chart_check::SpooledPdf pdf =
            chart_check::spooled_pdf(folder.path / c.name, c.charts, [&] { return run(c.keys); });
        if (c.keys == worked_example()) chart_check::expect_same_spool(spool, pdf);
        std::vector<std::string> texts{"KELMOSA1 - PAPER-STOCK LINE SIZING", "CLIENT - Acme Pulp", "DATE - " + date_text(),
                                       "NOMINAL PIPE SIZE (IN.)", "VELOCITY (FPS)",
                                       "ON EACH BAR: FRICTION HEAD LOSS (FT/100 FT)"};
        texts.insert(texts.end(), c.texts.begin(), c.texts.end());
        chart_check::expect_pages(pdf, !c.charts, texts);
        ASSERT_NE(report_chart(), nullptr);
        chart_check::Drawn drawn;
        chart_check::draw(*report_chart(), drawn);
        chart_check::expect_clear(drawn.layout);
        EXPECT_EQ(drawn.layout.skipped, std::vector<std::string>{}) << "every bar and its loss labelled";
    }
}

}  // namespace
