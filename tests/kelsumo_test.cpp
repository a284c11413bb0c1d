// KELSUMO as the menu runs it, on the headless back end: the capability screen, the line
// dialog's limits and its confirmation, field texts kept from run to run, the oversize warning
// and its re-run, the completion screen's flag lines, the report against the worked examples,
// SPEC1.DAT faults, a printer fault in the middle of the segment lines, a value error, and the
// chart of the line its PDF ends with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "data_fixture.h"
#include "engineering/spec_file.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/job_header.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "programs/kelsumo_input.h"
#include "programs/kelsumo_quantities.h"
#include "programs/kelsumo_run.h"
#include "programs/kelsumo_screens.h"
#include "rules/format.h"
#include "scenario.h"
#include "shell/startup.h"
#include "tests/chart_pdf.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using namespace scenario;

namespace {

std::string shipped_spec_file() {
    std::ifstream in(std::filesystem::path(TAVLOR_DATA_DIR) / "SPEC1.DAT", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Text placed from 1-based print columns, the way the printer tabs.
std::string placed(const std::vector<std::pair<int, std::string>>& items) {
    std::string text;
    for (const auto& [column, item] : items) text += std::string(column - 1 - text.size(), ' ') + item;
    return text;
}

// The report's lines without their CR LF; the last piece, after the final line end, is the
// byte that switches condensed print off.
std::vector<std::string> report_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(bytes.substr(from, end - from));
    EXPECT_EQ(bytes.substr(from), "\x12") << "condensed print off after the last line end";
    return lines;
}

// The texts typed into the line dialog, in its order; `last` is Pmin or the inside diameter.
struct Line {
    std::string P0 = "1350", t = "975", W = "600000", L = "1000", N = "10", last = "12.5";
};

std::vector<std::string> job_header_keys() {
    return script({typed("Acme Power"), {Enter}, typed("C-1042"), {Enter}, typed("MAIN STEAM LINE"), {Enter}});
}

std::vector<std::string> dialog_keys(const Line& l) {
    std::vector<std::string> keys;
    for (const std::string* text : {&l.P0, &l.t, &l.W, &l.L, &l.N, &l.last})
        keys = script({keys, typed(*text), {Enter}});
    return keys;
}

// The capability, the job header, the dialog, Y to confirm and P on the completion screen.
std::vector<std::string> run_keys(const std::string& capability, const Line& line) {
    return script({typed(capability), {Enter}, job_header_keys(), dialog_keys(line), {"Y", Enter, "P"}});
}

Line sizing_line() {
    Line line;
    line.last = "1325";
    return line;
}

// A flow so small through a pipe so narrow at 0 psig: every point raises a flag.
Line every_flag_line() {
    Line line;
    line.P0 = "0";
    line.t = "212";
    line.W = ".125";
    line.L = "10";
    line.N = "2";
    line.last = ".02";
    return line;
}

// The first rows of the worked example's page header, down to the blank row under CRITERIA.
std::vector<std::string> header_top(const std::string& selection_line, int selection_column) {
    return {
        "\x0f" "Results obtained using <KELSUMO>, Version 3.00, from: " + std::string(ReportCreditText),
        std::string(135, '+'),
        placed({{5, "CLIENT -           Acme Power"}, {98, "CONTRACT NO. - C-1042"}}),
        placed({{5, "LINE DESCRIPTION - MAIN STEAM LINE"}, {98, "DATE         - " + date_text()}}),
        placed({{selection_column, selection_line}}),
        placed({{selection_column, std::string(selection_line.size(), '+')}}),
        "",
        placed({{63, "CRITERIA"}}),
        placed({{63, "++++++++"}}),
        "",
    };
}

// The rows from the criteria line to the dashes under the column headings.
std::vector<std::string> header_bottom(const std::string& segments) {
    return {
        placed({{5, "INITIAL PRESS=  1350 "}, {30, "TEMP=  975  DEG F"}, {55, "FLOW RATE=  600000  PPH"},
                {83, "EQUIV LGTH  1000 FEET"}, {110, "NO. OF SEG.= " + segments}}),
        std::string(132, '+'),
        placed({{24, "EQUIV"}, {34, "START"}, {45, "PRESS"}, {57, "END"}, {66, "START"}, {78, "END"},
                {89, "START"}, {102, "END"}, {111, "START"}, {122, "END"}}),
        placed({{5, "SEG"}, {11, "EQUIV"}, {24, "EQUIV"}, {34, "PRESS"}, {45, "LOSS"}, {56, "PRESS"},
                {65, "VELOCITY"}, {76, "VELOCITY"}, {88, "SPEC VOL"}, {100, "SPEC VOL"}, {111, "VISC"},
                {122, "VISC"}}),
        placed({{5, "NO."}, {11, "FEET"}, {24, "FEET"}, {34, "PSIG"}, {45, "PSI"}, {56, "PSIG"}, {67, "FPM"},
                {78, "FPM"}, {89, "CF/LB"}, {101, "CF/LB"}, {111, "CPS"}, {122, "CPS"}}),
        std::string(132, '-'),
    };
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The lines from `first`, `count` of them.
std::vector<std::string> slice(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
    if (first + count > lines.size()) {
        ADD_FAILURE() << "the report has " << lines.size() << " lines, not " << first + count;
        return {};
    }
    return {lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first + count)};
}

// Where each page header starts.
std::vector<std::size_t> header_starts(const std::vector<std::string>& lines) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("Results obtained using <KELSUMO>") != std::string::npos) starts.push_back(i);
    return starts;
}

const SteamLineQuantityTable& Q = SteamLineQuantities;

// The program runs on a record of the test's own.
class KelsumoTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        load_message_list(false);
        KeyHintRow = 22;  // as another program left it
        data.write("SPEC1.DAT", shipped_spec_file());
    }
    // Runs the program as the menu does; false when the key script ran out on the way.
    bool run(std::vector<std::string> keys) {
        headless_start(std::move(keys));
        return run_started();
    }
    bool run_started() {
        try {
            run_program(run_record, Kelsumo, run_steam_sizing);
        } catch (const ScriptExhausted&) {
            return false;
        }
        return true;
    }
    // The record as the menu starts the next run on it: the capability screen comes again.
    void from_the_menu() { run_record = run_from_menu(std::move(run_record)); }
    // The text a field keeps.
    std::string& field(const Quantity& quantity) { return run_record.fields[&quantity]; }
    std::vector<std::string> report() const {
        EXPECT_EQ(MemoryPrinter.finished.size(), 1u);
        return MemoryPrinter.finished.empty() ? std::vector<std::string>{}
                                                : report_lines(MemoryPrinter.finished.front());
    }
    RunRecord run_record;
    DataFolder data;
};

// The capability screen as drawn; the selections refused are in the dialogs' refusal table.
TEST_F(KelsumoTest, CapabilityScreenAsDrawn) {
    headless_start(script({typed("1"), {Enter}}));
    Headless.before_key[0] = [] {
        EXPECT_EQ(cell_at(1, 2).ch, 0xC9) << "a box of width 76 from column 2, rows 1 to 24";
        EXPECT_EQ(cell_at(24, 77).ch, 0xBC);
        EXPECT_EQ(text_at(2, 25, 30), "K E L S U M O  -  Version 3.00");
        EXPECT_EQ(text_at(23, 28, 23), "Enter Your Selection : ");
        EXPECT_EQ(text_at(5, 12, 57), "THE USER FRIENDLIEST STEAM PRESSURE PROGRAM ON THE MARKET");
        EXPECT_EQ(colour_at(5, 12), (Colour{11, 1}));
        EXPECT_NE(text_at(6, 3, 74), std::string(74, ' ')) << "two credit lines";
        EXPECT_NE(text_at(7, 3, 74), std::string(74, ' '));
        EXPECT_EQ(text_at(9, 12, 58), "Which of <KELSUMO>'s capabilities do you wish to utilize ?");
        EXPECT_EQ(text_at(10, 12, 58), std::string(57, '\xC4') + " ");
        EXPECT_EQ(colour_at(10, 12), (Colour{7, 1}));
        for (int row : {12, 18}) {
            EXPECT_EQ(text_at(row, 2, 76), "\xC7" + std::string(74, '\xC4') + "\xB6") << row;
            EXPECT_EQ(colour_at(row, 2), (Colour{7, 0}));
            EXPECT_EQ(colour_at(row, 40), (Colour{7, 1}));
            EXPECT_EQ(colour_at(row, 77), (Colour{7, 0}));
        }
        EXPECT_EQ(text_at(13, 4, 72), "1. Select a STEAM pipe size compatible with your pressure drop criteria.");
        EXPECT_EQ(text_at(15, 37, 2), "OR");
        EXPECT_EQ(text_at(17, 4, 72), "2. Calculate changes in pressure & steam conditions in a pre-sized line.");
        EXPECT_EQ(text_at(20, 10, 60), std::string(MenuHint));
        EXPECT_EQ(colour_at(20, 10), (Colour{11, 1}));
        EXPECT_EQ(cell_at(23, 53).ch, 22);
        EXPECT_EQ(colour_at(23, 53), (Colour{30, 0}));
    };
    EXPECT_THROW(run_program(run_record, Kelsumo, run_steam_sizing), ScriptExhausted);
    EXPECT_EQ(field(Q.capability), "1");
    EXPECT_EQ(capability_of(field(Q.capability)), 1);
    EXPECT_EQ(text_at(14, 15, 22), "DESCRIBE STEAM LINE   ") << "the job header follows";
}

// The line dialog as drawn, with the values at its limits taken; the values past them are in
// the dialogs' refusal table.
TEST_F(KelsumoTest, LineDialogAsDrawnAndItsLimits) {
    std::vector<std::string> keys = script({typed("1"), {Enter}, job_header_keys()});
    const std::size_t first_field = keys.size();
    keys = script({keys, typed("3191.5"), {Enter}});
    const std::size_t temperature = keys.size();
    keys = script({keys, typed("1600"), {Enter}, typed("5000"), {Enter}, typed("200"), {Enter}});
    keys = script({keys, typed("2.5"), {Enter}});
    const std::size_t pmin = keys.size();
    keys = script({keys, typed("-5"), {Enter}});
    const std::size_t confirmation = keys.size();
    headless_start(keys);
    Headless.before_key[first_field] = [] {
        EXPECT_EQ(cell_at(1, 2).ch, 0xC9) << "a box of width 76 from column 2, rows 1 to 24";
        EXPECT_EQ(cell_at(24, 77).ch, 0xBC);
        EXPECT_EQ(text_at(2, 21, 38), "S T E A M    A N D   L I N E   D A T A");
        EXPECT_EQ(text_at(23, 10, 60), std::string(MenuHint));
        EXPECT_EQ(colour_at(23, 10), (Colour{14, 0}));
        EXPECT_EQ(text_at(5, 21, 38), "Enter INITIAL STEAM PRESSURE in PSIG. ");
        EXPECT_EQ(colour_at(5, 21), (Colour{11, 1}));
        EXPECT_EQ(cell_at(6, 35).ch, 22);
        EXPECT_EQ(colour_at(6, 35), (Colour{31, 4}));
        EXPECT_EQ(colour_at(6, 42), (Colour{15, 4}));
        EXPECT_EQ(text_at(8, 3, 74), std::string(74, ' ')) << "the next prompt comes with its field";
    };
    Headless.before_key[temperature] = [] {
        EXPECT_EQ(text_at(6, 35, 8), "3191.5  ");
        EXPECT_EQ(colour_at(6, 35), (Colour{11, 1}));
        EXPECT_EQ(text_at(8, 21, 38), "Enter STEAM TEMPERATURE in DEGREES F. ");
        EXPECT_EQ(text_at(9, 35, 8), "\x16       ");
    };
    Headless.before_key[pmin] = [] {
        EXPECT_EQ(text_at(11, 24, 32), "Enter STEAM FLOW RATE in LBS/HR.");
        EXPECT_EQ(text_at(14, 18, 44), "Enter APPROXIMATE EQUIVALENT LENGTH in FEET.");
        EXPECT_EQ(text_at(17, 14, 53), "Enter NUMBER OF DATA POINTS REQUIRED   -   Maximum 50");
        EXPECT_EQ(text_at(18, 35, 8), "2.5     ");
        EXPECT_EQ(text_at(20, 20, 40), "Enter MIN PRESS REQUIRED AT END OF LINE.");
        EXPECT_EQ(text_at(21, 35, 8), "\x16       ");
        EXPECT_EQ(colour_at(21, 35), (Colour{31, 4}));
    };
    Headless.before_key[confirmation] = [] {
        EXPECT_EQ(cell_at(2, 6).ch, 0xC9) << "a box of width 68 from column 6, rows 2 to 24";
        EXPECT_EQ(cell_at(24, 73).ch, 0xBC);
        EXPECT_EQ(text_at(3, 15, 49), "The following is the information that you gave me");
        EXPECT_EQ(text_at(23, 26, 27), "Is the above correct (Y/N)?");
        EXPECT_EQ(text_at(7, 20, 39), "INITIAL STEAM PRESSURE  =  3191.5  PSIG");
        EXPECT_EQ(text_at(9, 20, 35), "STEAM TEMPERATURE       =  1600 \xF8 F");
        EXPECT_EQ(text_at(11, 20, 40), "STEAM FLOW RATE         =  5000  LBS/HR.");
        EXPECT_EQ(text_at(13, 20, 36), "EQUIVALENT LENGTH       =  200  FEET");
        EXPECT_EQ(text_at(15, 20, 29), "NO. OF DATA POINTS.     =  2 ") << "2.5 rounds to the even 2";
        EXPECT_EQ(text_at(17, 20, 34), "MIN PRESS AT END        = -5  PSIG");
        EXPECT_EQ(colour_at(17, 20), (Colour{11, 1}));
        EXPECT_EQ(text_at(20, 11, 58), "F1 - Return to Main Menu                Esc - Exit Program");
        EXPECT_EQ(cell_at(23, 54).ch, 22);
        EXPECT_EQ(colour_at(23, 54), (Colour{30, 0}));
    };
    EXPECT_THROW(run_program(run_record, Kelsumo, run_steam_sizing), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(field(Q.segments), "2.5");
}

// With capability 2 the last field is the inside diameter, and 50 points, the most, are taken;
// the points and diameters refused are in the dialogs' refusal table.
TEST_F(KelsumoTest, PreSizedLineDialogAndItsConfirmation) {
    Line line;
    line.N = "50";
    line.last = "1.049";
    std::vector<std::string> keys = script({typed("2"), {Enter}, job_header_keys(), dialog_keys(line)});
    const std::size_t diameter = keys.size() - 6;  // before 1.049 and its Enter
    headless_start(keys);
    Headless.before_key[diameter] = [] {
        EXPECT_EQ(text_at(18, 35, 8), "50      ");
        EXPECT_EQ(text_at(20, 20, 40), "Enter ID OF PIPE in INCHES AND DECIMALS.");
        EXPECT_EQ(text_at(21, 35, 8), "\x16       ") << "empty";
        EXPECT_EQ(colour_at(21, 35), (Colour{31, 4}));
    };
    EXPECT_THROW(run_program(run_record, Kelsumo, run_steam_sizing), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(text_at(15, 20, 30), "NO. OF DATA POINTS.     =  50 ");
    EXPECT_EQ(text_at(17, 20, 40), "INSIDE DIA OF PIPE      =  1.049  INCHES");
}

TEST_F(KelsumoTest, ConfirmationAnswersOtherThanYAskTheDialogAgain) {
    // Each refusal leaves the entries as they were; the dialog is redrawn and Enter keeps them.
    const std::vector<std::string> enter_all(6, Enter);
    std::vector<std::string> keys = script({typed("2"), {Enter}, job_header_keys(), dialog_keys(Line{})});
    std::vector<std::size_t> dialog_again;
    for (const auto& answer : std::vector<std::vector<std::string>>{{"n", Enter}, {"N", Enter}, {"Y", "N"}, {Enter}}) {
        keys = script({keys, answer});
        dialog_again.push_back(keys.size());
        keys = script({keys, enter_all});
    }
    keys = script({keys, {"x", Enter}});
    const std::size_t asked_again = keys.size();
    keys = script({keys, {"y", Enter, "P"}});
    headless_start(keys);
    for (std::size_t at : dialog_again)
        Headless.before_key[at] = [] {
            EXPECT_EQ(text_at(2, 21, 38), "S T E A M    A N D   L I N E   D A T A");
            EXPECT_EQ(text_at(6, 35, 8), "1350    ");
            EXPECT_EQ(colour_at(6, 35), (Colour{31, 4}));
            EXPECT_EQ(text_at(9, 35, 8), "        ") << "later fields come one by one";
        };
    Headless.before_key[asked_again] = [] {
        EXPECT_EQ(text_at(23, 26, 27), "Is the above correct (Y/N)?") << "x is asked again in place";
        EXPECT_EQ(text_at(23, 54, 2), "x ");
    };
    EXPECT_TRUE(run_started());
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(field(Q.answer), "Y") << "kept in capitals";
    EXPECT_EQ(report().size(), 31u) << "one report of the worked example";
}

TEST_F(KelsumoTest, SecondRunOffersTheFirstRunsTexts) {
    EXPECT_TRUE(run(run_keys("2", Line{})));
    const std::vector<std::string> first = report();
    reset_printer();

    std::vector<std::string> keys(3 + 6 + 1, Enter);
    keys.push_back("P");
    headless_start(keys);
    Headless.before_key[0] = [] {
        EXPECT_EQ(text_at(8, 39, 10), "Acme Power") << "the capability is kept: the job header comes first";
    };
    Headless.before_key[3] = [] { EXPECT_EQ(text_at(6, 35, 8), "1350    "); };
    Headless.before_key[8] = [] {
        EXPECT_EQ(text_at(9, 35, 8), "975     ");
        EXPECT_EQ(text_at(12, 35, 8), "600000  ");
        EXPECT_EQ(text_at(15, 35, 8), "1000    ");
        EXPECT_EQ(text_at(18, 35, 8), "10      ");
        EXPECT_EQ(text_at(21, 35, 8), "12.5    ");
    };
    Headless.before_key[9] = [] { EXPECT_EQ(text_at(23, 54, 2), "Y ") << "the answer given last"; };
    EXPECT_TRUE(run_started());
    EXPECT_EQ(report(), first);
}

TEST_F(KelsumoTest, ProgressBox) {
    headless_start();
    MessageList[29].clear();
    show_progress_box();
    EXPECT_EQ(cell_at(6, 20).ch, 0xC9) << "a box of width 40 from column 20, rows 6 to 14";
    EXPECT_EQ(cell_at(14, 59).ch, 0xBC);
    EXPECT_EQ(text_at(7, 21, 38), std::string(38, ' '));
    EXPECT_EQ(text_at(13, 21, 38), std::string(38, ' '));
    EXPECT_EQ(colour_at(7, 39), (Colour{7, 0}));
    EXPECT_EQ(colour_at(7, 40), (Colour{14, 0})) << "the empty title, centred";
    EXPECT_EQ(colour_at(13, 39), (Colour{7, 0}));
    EXPECT_EQ(colour_at(13, 40), (Colour{14, 0})) << "and the empty status";
    EXPECT_EQ(text_at(10, 26, 27), "BE PATIENT, I'M REITERATING");
    EXPECT_EQ(colour_at(10, 26), (Colour{11, 1}));
}

// Capability 2, 12.5 in: the worked example, one page with no flag and no pipe selection.
TEST_F(KelsumoTest, PreSizedReportOfTheWorkedExample) {
    headless_start(run_keys("2", Line{}));
    Headless.before_key[Headless.keys.size() - 1] = [] {
        EXPECT_EQ(cell_at(6, 8).ch, 0xC9) << "a box of width 65 from column 8, rows 6 to 17";
        EXPECT_EQ(cell_at(17, 72).ch, 0xBC);
        EXPECT_EQ(text_at(7, 12, 55), "I have completed my calculations and I'm ready to print");
        EXPECT_EQ(text_at(11, 15, 49), "Please check to insure that your printer is ready");
        EXPECT_EQ(text_at(12, 15, 49), "The printing head must be at the top of the sheet");
        EXPECT_EQ(colour_at(12, 15), (Colour{11, 1}));
        EXPECT_EQ(text_at(16, 11, 57), std::string(PrintHint));
        for (int column : {11, 12, 38, 50, 52}) EXPECT_EQ(colour_at(16, column), (Colour{11, 0})) << column;
        for (int column : {13, 15, 37, 40, 53}) EXPECT_EQ(colour_at(16, column), (Colour{14, 0})) << column;
        for (int row = 20; row <= 23; ++row) EXPECT_EQ(text_at(row, 1, 80), std::string(80, ' ')) << "no flag";
        EXPECT_EQ(Headless.bells, 0);
        EXPECT_EQ(HeadlessPrinter.writes, 0) << "nothing printed before P";
    };
    EXPECT_TRUE(run_started());
    EXPECT_EQ(text_at(16, 29, 22), "Now printing report...") << "on the completion screen's hint row";
    EXPECT_EQ(KeyHintRow, 16);

    const std::vector<std::string> lines = report();
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(slice(lines, 0, 16), joined(header_top("PRE-SELECTED PIPE ID = 12.5 INCHES", 52), header_bottom(" 10 ")))
        << "no minimum-pressure line";
    EXPECT_EQ(lines[16].substr(0, 81), placed({{4, " 1 "}, {9, "    0.00"}, {19, "TO"}, {22, "  100.00"},
                                               {32, "1350.00"}, {44, " 3.02"}, {54, "1346.98"}, {65, "  6857"},
                                               {76, "  6873"}}));
    EXPECT_EQ(lines[16].substr(85, 8), "  0.5835");
    EXPECT_EQ(lines[16].substr(107, 9), "  0.03483");
    for (std::size_t i = 16; i < 25; ++i) {
        SCOPED_TRACE(i - 15);
        // A segment's end values are the next one's start values.
        EXPECT_EQ(lines[i].substr(53, 7), lines[i + 1].substr(31, 7));
        EXPECT_EQ(lines[i].substr(75, 6), lines[i + 1].substr(64, 6));
        EXPECT_EQ(lines[i].substr(97, 8), lines[i + 1].substr(85, 8));
        EXPECT_EQ(lines[i].substr(118, 9), lines[i + 1].substr(107, 9));
    }
    EXPECT_EQ(lines[25].substr(0, 60), placed({{4, " 10 "}, {9, "  900.00"}, {19, "TO"}, {22, " 1000.00"},
                                               {32, "1322.56"}, {44, " 3.09"}, {54, "1319.47"}}));
    EXPECT_EQ(slice(lines, 26, 5), (std::vector<std::string>{
                                       std::string(132, '+'),
                                       placed({{22, "TOTAL PRESSURE LOSS =   30.53 PSI       PRESSURE AT END OF "
                                                    "SYSTEM = 1319.47 PSIG"}}),
                                       "",
                                       "\x0f\x0c",
                                       "\x0c",
                                   }));
}

// Capability 1 with Pmin 1325: the estimate of about 12.97 in selects the 14 inch pipe.
TEST_F(KelsumoTest, SizingReportOfTheWorkedExample) {
    EXPECT_TRUE(run(run_keys("1", sizing_line())));
    const std::vector<std::string> lines = report();
    ASSERT_EQ(lines.size(), 36u);
    const std::string selected = "<KELSUMO> HAS SELECTED A NOMINAL PIPE SIZE OF 14 INCHES";
    EXPECT_EQ(slice(lines, 0, 17),
              joined(joined(header_top(selected, 39), {placed({{44, "MINIMUM REQUIRED END PRESSURE =  1325  PSIG"}})}),
                     header_bottom(" 10 ")));
    EXPECT_EQ(lines[17].substr(0, 38), placed({{4, " 1 "}, {9, "    0.00"}, {19, "TO"}, {22, "  100.00"},
                                               {32, "1350.00"}}));
    EXPECT_EQ(lines[27], std::string(132, '+'));
    EXPECT_EQ(lines[28].substr(0, 43), placed({{22, "TOTAL PRESSURE LOSS = "}}));
    EXPECT_EQ(slice(lines, 29, 7),
              (std::vector<std::string>{
                  "",
                  "\x0f" + std::string(12, ' ') +
                      "++++++++++ <KELSUMO> HAS SELECTED A 14 INCH PIPE WHICH HAS AN INSIDE DIAMETER OF  13.25  "
                      "INCHES. ++++++++++",
                  "",
                  placed({{7, "THIS MAY OR MAY NOT BE IN ACCORDANCE WITH YOUR APPLICABLE CODE WALL THICKNESS "
                              "REQUIREMENTS. IF IT IS NOT, YOU SHOULD RUN"}}),
                  placed({{7, "THE PROGRAM ON MODULE NO. 2 USING YOUR CODE REQUIRED INSIDE DIAMETER AS THE "
                              "PRE-SELECTED INSIDE PIPE DIAMETER AS INPUT."}}),
                  "\x0c",
                  "\x0c",
              }))
        << "the larger pipe ends above 1325 psig: no end-pressure note";
}

// After the 34th segment line a form feed, and the whole page header again before the next
// line; with 34 segments the totals follow that header directly.
TEST_F(KelsumoTest, PageHeaderAfterEvery34SegmentLines) {
    for (const auto& [segments, headers] : {std::pair{34, 2u}, std::pair{50, 2u}, std::pair{33, 1u}}) {
        SCOPED_TRACE(segments);
        reset_printer();
        from_the_menu();
        Line line;
        line.N = std::to_string(segments);
        EXPECT_TRUE(run(run_keys("2", line)));
        const std::vector<std::string> lines = report();
        const std::vector<std::size_t> starts = header_starts(lines);
        ASSERT_EQ(starts.size(), headers);
        EXPECT_EQ(lines[0].front(), '\x0f');
        if (headers == 1) continue;
        EXPECT_EQ(starts[1], 16u + 34u);
        EXPECT_EQ(lines[starts[1]].substr(0, 23), "\x0c" "Results obtained using")
            << "the form feed, then the header's first line";
        const std::vector<std::string> first = slice(lines, 1, 15), again = slice(lines, starts[1] + 1, 15);
        EXPECT_EQ(again, first);
        EXPECT_EQ(lines[starts[1] - 1].substr(0, 7), placed({{4, " 34 "}}));
        const std::string after = lines[starts[1] + 16];
        if (segments == 34) EXPECT_EQ(after, std::string(132, '+')) << "the totals follow directly";
        else EXPECT_EQ(after.substr(0, 7), placed({{4, " 35 "}}));
        EXPECT_EQ(lines[starts[1] + 16 + (segments - 34)], std::string(132, '+'));
    }
}

// A flow so small through a pipe so narrow at 0 psig: every flag. The completion screen shows
// each message with two bells, each one overwriting the "#" line of the one before.
TEST_F(KelsumoTest, AllThreeFlagsOnScreenAndAsNotes) {
    headless_start(run_keys("2", every_flag_line()));
    Headless.before_key[Headless.keys.size() - 1] = [] {
        EXPECT_EQ(Headless.bells, 6);
        EXPECT_EQ(text_at(20, 18, 44), "PLEASE READ SONIC VELOCITY NOTE ON PRINTOUT ");
        EXPECT_EQ(text_at(21, 18, 44), "PLEASE READ PRESSURE ERROR NOTE ON PRINTOUT ");
        EXPECT_EQ(text_at(22, 17, 46), "PLEASE READ MOODY ZONE ERROR NOTE ON PRINTOUT ");
        EXPECT_EQ(text_at(23, 17, 46), std::string(45, '#') + " ");
        for (int row = 20; row <= 23; ++row) {
            EXPECT_EQ(colour_at(row, 18), (Colour{11, 4})) << row;
            EXPECT_EQ(text_at(row, 1, 16), std::string(16, ' ')) << row;
        }
    };
    EXPECT_TRUE(run_started());
    const std::vector<std::string> lines = report();
    ASSERT_EQ(lines.size(), 16u + 2u + 3u + 18u + 2u);
    EXPECT_EQ(lines[20], "") << "the blank line after the totals";
    const std::string rule = placed({{7, std::string(122, '+')}});
    const std::string recommend = placed({{40, "+++++  WE STRONGLY RECOMMEND THAT YOU RE-EVALUATE  +++++"}});
    const std::vector<std::string> notes = {
        "\x0f", rule,  // condensed print on again, ended by the first note's blank line
        placed({{13, "SINCE VELOCITY SOMEWHERE EXCEEDS 20% OF THE SONIC VELOCITY, MOST PROBABLY SOME OF THE "
                     "PRINTED RESULTS ARE FALSE "}}),
        rule, recommend, "", "", rule,
        placed({{9, "SINCE SEGMENT END PRESSURE SOMEWHERE IS EITHER = ZERO OR NEGATIVE, MOST PROBABLY SOME OF "
                    "THE PRINTED RESULTS ARE FALSE "}}),
        rule, recommend, "", "", rule,
        placed({{7, "SINCE REYNOLDS NUMBER SOMEWHERE IS IN THE CRITICAL ZONE OF TURBULENCE, MOST PROBABLY SOME "
                    "OF THE PRINTED RESULTS ARE FALSE "}}),
        rule, recommend, "",
    };
    EXPECT_EQ(slice(lines, 21, 18), notes);
    EXPECT_EQ(slice(lines, 39, 2), (std::vector<std::string>{"\x0c", "\x0c"}));
}

// With IF97: 125 psig at 345 F is refused with the saturation temperature named below the
// field, 352.5 F (within 1 F below it) is taken as dry saturated steam; the completion screen
// names the model in its box and warns of the saturated steam, and the report names the model
// below the criteria and carries the saturated steam note.
TEST_F(KelsumoTest, If97RefusesSteamBelowSaturationAndNamesTheModel) {
    run_record.steam_model = SteamModel::If97;
    std::vector<std::string> keys =
        script({typed("2"), {Enter}, job_header_keys(), typed("125"), {Enter}, typed("345"), {Enter}});
    const std::size_t refused = keys.size();
    keys = script({keys, typed("352.5"), {Enter}});
    const std::size_t accepted = keys.size();
    keys = script({keys, typed("3000"), {Enter}, typed("100"), {Enter}, typed("5"), {Enter}, typed("2.067"), {Enter},
                   {"Y", Enter, "P"}});
    headless_start(keys);
    const std::string message = "Steam at this pressure condenses below 353 DEGREES F. Please try again";
    Headless.before_key[refused] = [&] {
        EXPECT_EQ(text_at(9, 35, 8), "345     ") << "asked again as typed";
        const std::size_t at = text_at(10, 1, 80).find(message);
        ASSERT_NE(at, std::string::npos) << text_at(10, 1, 80);
        EXPECT_EQ(colour_at(10, static_cast<int>(at) + 1), (Colour{14, 1}));
    };
    Headless.before_key[accepted] = [] {
        EXPECT_EQ(text_at(10, 3, 74), std::string(74, ' ')) << "the message is cleared";
        EXPECT_EQ(text_at(9, 35, 8), "352.5   ");
    };
    Headless.before_key[keys.size() - 1] = [] {
        EXPECT_NE(text_at(14, 1, 80).find("Steam properties: IAPWS-IF97 WITH THE IAPWS 2008 VISCOSITY"),
                  std::string::npos)
            << text_at(14, 1, 80);
        EXPECT_EQ(text_at(18, 18, 45), "PLEASE READ SATURATED STEAM NOTE ON PRINTOUT ");
        EXPECT_EQ(text_at(19, 18, 45), std::string(44, '#') + " ");
        EXPECT_EQ(colour_at(18, 18), (Colour{11, 4}));
        EXPECT_EQ(Headless.bells, 2);
        for (int row = 20; row <= 23; ++row) EXPECT_EQ(text_at(row, 1, 80), std::string(80, ' ')) << row;
    };
    EXPECT_TRUE(run_started());
    const std::vector<std::string> lines = report();
    ASSERT_GT(lines.size(), 13u);
    EXPECT_EQ(lines[10].substr(0, 30), placed({{5, "INITIAL PRESS=  125 "}, {30, "T"}}));
    EXPECT_EQ(lines[11], placed({{44, "STEAM PROPERTIES FROM IAPWS-IF97 WITH THE IAPWS 2008 VISCOSITY"}}));
    EXPECT_EQ(lines[12], std::string(132, '+'));
    EXPECT_EQ(lines[17].substr(85, 8), "  3.2266") << "the specific volume of dry saturated steam";
    const std::string note =
        placed({{7, "SINCE THE STEAM SOMEWHERE IS AT OR BELOW SATURATION AND TAKEN AS DRY SATURATED, SOME OF THE "
                    "PRINTED RESULTS MAY BE FALSE "}});
    EXPECT_NE(std::find(lines.begin(), lines.end(), note), lines.end());
    for (const std::string& l : lines) EXPECT_LE(l.size(), 137u) << "within the condensed line: " << l;
}

// The classic model warns of no saturated steam and names no model: the same run's screen and
// report carry neither.
TEST_F(KelsumoTest, ClassicRunNamesNoModel) {
    Line line;
    line.P0 = "125";
    line.t = "345";
    line.W = "3000";
    line.L = "100";
    line.N = "5";
    line.last = "2.067";
    headless_start(run_keys("2", line));
    Headless.before_key[Headless.keys.size() - 1] = [] {
        for (int row : {13, 14, 15, 18, 19}) EXPECT_EQ(text_at(row, 1, 7), std::string(7, ' ')) << row;
        EXPECT_EQ(text_at(14, 9, 63), std::string(63, ' '));
        EXPECT_EQ(text_at(18, 1, 80), std::string(80, ' '));
    };
    EXPECT_TRUE(run_started());
    const std::vector<std::string> lines = report();
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines[11], std::string(132, '+'));
    for (const std::string& l : lines) EXPECT_EQ(l.find("IF97"), std::string::npos) << l;
}

// A pipe list that ends at 10 inch: the estimate of about 12.97 in is larger than every pipe
// but below 47.25 in, so the label is "0" without the oversize warning, the march takes the
// estimate itself, and the report carries the end-pressure note and the 48-inch note.
TEST_F(KelsumoTest, NoPipeLargeEnoughWithoutTheOversizeWarning) {
    data.write("SPEC1.DAT", "SHORT LIST\r\n.00015\r\n\"6\",6.065\r\n\"8\",7.981\r\n\"10\",10.02\r\n");
    EXPECT_TRUE(run(run_keys("1", sizing_line())));
    EXPECT_EQ(Headless.bells, 0);
    const std::vector<std::string> lines = report();
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[4], placed({{39, "<KELSUMO> HAS SELECTED A NOMINAL PIPE SIZE OF 0 INCHES"}}));
    EXPECT_LT(std::stof(lines[26].substr(53, 7)), 1325.0f) << "the march loses a little more than allowed";
    EXPECT_EQ(lines[30], "\x0f  PLEASE NOTE THAT THE END PRESS IS SLIGHTLY LOWER THAN SPECIFIED.<KELSUMO> HAS MADE A "
                         "JUDGEMENT THAT THIS IS SUFFICIENTLY CLOSE.");
    const std::string selection = lines[31];
    EXPECT_EQ(selection.substr(0, 60), placed({{14, "++++++++++ <KELSUMO> HAS SELECTED A 0 INCH PIPE"}}));
    EXPECT_EQ(selection.find(" WHICH HAS AN INSIDE DIAMETER OF  12.9"), 60u) << "the estimate itself";
    const std::string rule = placed({{30, std::string(71, '+')}});
    EXPECT_EQ(slice(lines, 35, 7),
              (std::vector<std::string>{
                  "", rule,
                  placed({{30, "SINCE THE NOMINAL DIAMETER IS PRINTED AS 0, THIS INDICATES THE REQUIRED"}}),
                  placed({{32, "SIZE IS LARGER THAN 48 INCH NOMINAL. LARGEST SIZE ON FILE IS 48 INCH"}}),
                  rule, "\x0c", "\x0c"}));
}

// A site's SPEC1.DAT may label a pipe with a text that is no number: half the flow needs about
// 9.8 in, so the pipe labelled "TEN" is selected and the report has no 48-inch note.
TEST_F(KelsumoTest, PipeLabelThatIsNoNumberIsASelection) {
    data.write("SPEC1.DAT", "SITE LIST\r\n.00015\r\n\"6\",6.065\r\n\"8\",7.981\r\n\"TEN\",10.02\r\n");
    Line line = sizing_line();
    line.W = "300000";
    EXPECT_TRUE(run(run_keys("1", line)));
    const std::vector<std::string> lines = report();
    EXPECT_EQ(lines[4], placed({{39, "<KELSUMO> HAS SELECTED A NOMINAL PIPE SIZE OF TEN INCHES"}}));
    bool selection = false;
    for (const std::string& printed : lines) {
        selection = selection || printed.find("<KELSUMO> HAS SELECTED A TEN INCH PIPE WHICH HAS AN INSIDE DIAMETER OF "
                                              " 10.02  INCHES") != std::string::npos;
        EXPECT_EQ(printed.find("48 INCH"), std::string::npos) << printed;
    }
    EXPECT_TRUE(selection);
}

// Ten times the flow with 1 psi to spend needs more than 47.25 in: the oversize warning, and
// any key but R continues to the report, which names the size 0 and has no end-pressure note.
TEST_F(KelsumoTest, OversizeWarningAndContinuing) {
    Line line = sizing_line();
    line.W = "6000000";
    line.last = "1349";
    std::vector<std::string> keys = run_keys("1", line);
    keys.insert(keys.end() - 1, "x");
    headless_start(keys);
    Headless.before_key[keys.size() - 2] = [] {
        EXPECT_EQ(Headless.bells, 1);
        EXPECT_EQ(cell_at(6, 3).ch, 0xC9) << "a box of width 75 from column 3, rows 6 to 19";
        EXPECT_EQ(cell_at(19, 77).ch, 0xBC);
        EXPECT_EQ(text_at(7, 28, 23), "***  W A R N I N G  ***");
        EXPECT_EQ(text_at(18, 19, 42), "Press P to Print         Press R to Re-Run");
        EXPECT_EQ(colour_at(18, 25), (Colour{11, 0}));
        EXPECT_EQ(colour_at(18, 50), (Colour{11, 0}));
        EXPECT_EQ(colour_at(18, 19), (Colour{14, 0}));
        const std::string row10 = "Your MINIMUM ALLOWABLE END OF BRANCH PRESSURE of 1349 PSIG";
        EXPECT_EQ(text_at(10, 11, 58), row10);
        EXPECT_EQ(colour_at(10, 11), (Colour{11, 1}));
        const std::string row11 = screen_text(11);
        const std::size_t first = row11.find("requires a MINIMUM INSIDE DIAMETER of ");
        ASSERT_NE(first, std::string::npos);
        const std::string D = row11.substr(first + 38, row11.find(" INCHES") - first - 38);
        EXPECT_GT(std::stof(D), 47.25f);
        EXPECT_EQ(first, (80 - (38 + D.size() + 7)) / 2) << "centred";
        EXPECT_EQ(text_at(13, 7, 65), "COMMERCIALLY AVAILABLE PIPE LARGER THAN 48 INCHES ARE NOT ON FILE");
        EXPECT_EQ(text_at(15, 5, 69), "You may still print out calculated data or you may re-run the problem");
    };
    Headless.before_key[keys.size() - 1] = [] {
        EXPECT_EQ(text_at(7, 12, 55), "I have completed my calculations and I'm ready to print");
    };
    EXPECT_TRUE(run_started());
    const std::vector<std::string> lines = report();
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[4], placed({{39, "<KELSUMO> HAS SELECTED A NOMINAL PIPE SIZE OF 0 INCHES"}}));
    EXPECT_EQ(lines[30].substr(0, 55), "\x0f" + std::string(12, ' ') + "++++++++++ <KELSUMO> HAS SELECTED A 0 INCH")
        << "no end-pressure note after the warning";
    EXPECT_EQ(lines[36], placed({{30, "SINCE THE NOMINAL DIAMETER IS PRINTED AS 0, THIS INDICATES THE REQUIRED"}}));
}

// R (either case) at the oversize warning: nothing is printed, SPEC1.DAT is read again and the
// run starts over with the job header, the capability kept.
TEST_F(KelsumoTest, ReRunFromTheOversizeWarning) {
    for (const char* key : {"R", "r"}) {
        SCOPED_TRACE(key);
        reset_printer();
        from_the_menu();
        Line line = sizing_line();
        line.W = "6000000";
        line.last = "1349";
        std::vector<std::string> keys = run_keys("1", line);
        keys.back() = key;
        headless_start(keys);
        Headless.before_key[keys.size() - 1] = [this] {
            EXPECT_EQ(text_at(7, 28, 23), "***  W A R N I N G  ***");
            data.write("SPEC1.DAT", "ANOTHER\r\n.0002\r\n\"60\",59.25\r\n");
        };
        EXPECT_FALSE(run_started());
        EXPECT_EQ(Headless.keys_read, keys.size());
        EXPECT_EQ(text_at(4, 15, 50), " C L I E N T   A N D   C O N T R A C T   D A T A  ");
        EXPECT_EQ(field(Q.capability), "1");
        EXPECT_EQ(run_record.steam_pipe_labels.count, 1) << "the file was read again";
        EXPECT_EQ(HeadlessPrinter.writes, 0);
        data.write("SPEC1.DAT", shipped_spec_file());
    }
}

// A length near the limit of single precision: the equivalent feet of the last segment would
// leave it when multiplied out, and print in full behind the overflow mark instead.
TEST_F(KelsumoTest, LengthNearTheSinglePrecisionLimitPrintsNumbers) {
    Line line;
    line.W = "1E-10";
    line.L = "3E38";
    line.N = "2";
    line.last = "1E10";
    EXPECT_TRUE(run(run_keys("2", line)));
    std::string text;
    for (const std::string& l : report()) text += l + "\n";
    EXPECT_NE(text.find(" TO %300000000549775575777803994281145270272.00\n"), std::string::npos) << text;
    for (const char* word : {"inf", "nan", "INF", "NAN"}) EXPECT_EQ(text.find(word), std::string::npos) << word;
}

// A SPEC1.DAT the reader refuses: the error box without message lines, then the program
// starts again and reads the file again, here put right while the box waits.
TEST_F(KelsumoTest, RefusedSpecFileRestartsTheProgram) {
    const std::string good = shipped_spec_file();
    std::string too_many = good;
    too_many.insert(too_many.find("\"48\""), "\"46\",45.25\r\n");
    const std::pair<const char*, std::string> files[] = {
        {"28 pairs", too_many},
        {"a trailing empty line", good + "\r\n"},
        {"a lone label", good + "\"54\"\r\n"},
    };
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        from_the_menu();
        data.write("SPEC1.DAT", text);
        headless_start({"k"});
        Headless.before_key[0] = [this, &good] {
            EXPECT_EQ(text_at(8, 29, 21), "***   E R R O R   ***");
            for (int row = 10; row <= 14; ++row) EXPECT_EQ(text_at(row, 9, 63), std::string(63, ' ')) << row;
            data.write("SPEC1.DAT", good);
        };
        EXPECT_FALSE(run_started());
        EXPECT_EQ(Headless.bells, 1);
        EXPECT_EQ(text_at(2, 25, 30), "K E L S U M O  -  Version 3.00") << "started again";
        EXPECT_EQ(run_record.steam_pipe_labels.count, 27);
    }
}

// A missing SPEC1.DAT is asked for after each key until it is there; the run then goes on.
TEST_F(KelsumoTest, MissingSpecFileIsAskedForUntilItIsBack) {
    data.remove("SPEC1.DAT");
    headless_start({"k", "k"});
    Headless.before_key[0] = [] {
        EXPECT_EQ(text_at(8, 29, 21), "***   E R R O R   ***");
        EXPECT_EQ(text_at(11, 32, 15), "PATH/FILE ERROR");
    };
    Headless.before_key[1] = [this] {
        EXPECT_EQ(text_at(11, 32, 15), "PATH/FILE ERROR") << "shown again after the first key";
        data.write("SPEC1.DAT", shipped_spec_file());
    };
    EXPECT_FALSE(run_started());
    EXPECT_EQ(Headless.bells, 2);
    EXPECT_EQ(text_at(2, 25, 30), "K E L S U M O  -  Version 3.00");
    EXPECT_EQ(run_record.steam_pipe_labels.count, 27);
}

// The printer fails twice in the middle of the segment lines: the box each time, and after the
// keys the finished report is byte for byte the undisturbed one.
TEST_F(KelsumoTest, PrinterFaultInTheMiddleOfTheSegmentLines) {
    Line line;
    line.N = "30";
    EXPECT_TRUE(run(run_keys("2", line)));
    const std::string undisturbed = MemoryPrinter.finished.at(0);
    const int writes = HeadlessPrinter.writes;
    reset_printer();

    from_the_menu();
    HeadlessPrinter.fault = PrinterFault{writes / 2, 2, DeviceIoError, 2};
    std::vector<std::string> keys = script({run_keys("2", line), {"k", "k"}});
    headless_start(keys);
    for (std::size_t box : {keys.size() - 2, keys.size() - 1})
        Headless.before_key[box] = [undisturbed] {
            EXPECT_EQ(text_at(11, 29, 21), "PRINTER NOT AVAILABLE");
            const std::string& so_far = MemoryPrinter.current;
            EXPECT_EQ(undisturbed.substr(0, so_far.size()), so_far);
            EXPECT_NE(so_far.find(placed({{4, " 5 "}})), std::string::npos) << "among the segment lines";
            EXPECT_EQ(so_far.find("TOTAL PRESSURE LOSS"), std::string::npos);
        };
    EXPECT_TRUE(run_started());
    EXPECT_EQ(Headless.keys_read, keys.size());
    ASSERT_EQ(MemoryPrinter.finished.size(), 1u);
    EXPECT_EQ(MemoryPrinter.finished[0], undisturbed);
}

// The printer is off line when printing starts: the printer error box, and after its key the
// report prints whole, with "Now printing report..." on row 16, the error box's status row.
TEST_F(KelsumoTest, PrinterOffLineAtTheStart) {
    HeadlessPrinter.fault = PrinterFault{1, 1, DeviceUnavailable, 0};
    std::vector<std::string> keys = script({run_keys("2", Line{}), {"k"}});
    headless_start(keys);
    Headless.before_key[keys.size() - 1] = [] {
        EXPECT_EQ(text_at(11, 29, 21), "PRINTER NOT AVAILABLE");
        EXPECT_EQ(MemoryPrinter.current, "");
    };
    EXPECT_TRUE(run_started());
    EXPECT_EQ(text_at(8, 29, 21), "***   E R R O R   ***");
    EXPECT_EQ(text_at(16, 29, 22), "Now printing report...");
    EXPECT_EQ(report().size(), 31u);
}

// Pmin equal to or above P0 leaves nothing to spend: the value error box, then the program
// starts over at the job header with the capability kept.
TEST_F(KelsumoTest, ValueErrorRestartsWithTheCapabilityKept) {
    for (const auto& [pmin, code] : {std::pair{"1350", DivisionByZero}, std::pair{"1400", IllegalFunctionCall}}) {
        SCOPED_TRACE(pmin);
        from_the_menu();
        Line line = sizing_line();
        line.last = pmin;
        std::vector<std::string> keys = run_keys("1", line);
        keys.back() = "k";  // the box's key in place of P
        headless_start(keys);
        Headless.before_key[keys.size() - 1] = [code] {
            EXPECT_EQ(ErrorNumber, code);
            EXPECT_EQ(text_at(11, 22, 35), "You have entered a value which this");
            EXPECT_EQ(text_at(12, 29, 21), "program cannot handle");
            EXPECT_EQ(text_at(13, 32, 16), "Please try again");
        };
        EXPECT_FALSE(run_started());
        EXPECT_EQ(text_at(4, 15, 50), " C L I E N T   A N D   C O N T R A C T   D A T A  ");
        EXPECT_EQ(field(Q.capability), "1");
        EXPECT_EQ(field(Q.min_end_pressure), pmin) << "the texts stay as typed";
    }
}

// From the main menu: the capability choice lasts to the end of the run, and the menu empties
// it before every run, so the second run asks it again.
TEST_F(KelsumoTest, FromTheMenuTheCapabilityIsAskedEveryRun) {
    data.write_standard_files();
    std::vector<std::string> keys = script({{"x", "x", "x", "1"}, run_keys("2", Line{}), {"1"}});
    headless_start(keys);
    Headless.before_key[4] = [] { EXPECT_EQ(text_at(2, 25, 30), "K E L S U M O  -  Version 3.00"); };
    Headless.before_key[keys.size() - 2] = [this] { EXPECT_EQ(field(Q.capability), "2") << "at the P to print"; };
    Headless.before_key[keys.size() - 1] = [this] {
        EXPECT_EQ(text_at(3, 26, 28), "T A V L O R  -  Version 3.00") << "back at the menu after printing";
        EXPECT_EQ(field(Q.capability), "") << "the record the menu starts the next run on";
    };
    EXPECT_THROW(run_shell(run_record), ScriptExhausted);
    EXPECT_EQ(field(Q.capability), "");
    EXPECT_EQ(text_at(2, 25, 30), "K E L S U M O  -  Version 3.00");
    EXPECT_EQ(MemoryPrinter.finished.size(), 1u);
    EXPECT_EQ(RunningTrap, &Kelsumo.trap);
}

// A segment line's number in the columns from `column` (1-based), `width` wide.
double number_at(const std::string& line, int column, int width) {
    return std::stod(line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width)));
}

// The chart handed over with the report: a point at the start of each segment line and one at
// the end of the last, at the feet, pressure and velocity the lines print; the selected size and
// its minimum end pressure, or the diameter as typed; the points that raised a flag ringed in
// both panels (past the oversize warning, a Reynolds number in the critical zone raises none).
// Drawn, no text overlaps another or leaves the page, even at the longest length single
// precision holds.
TEST_F(KelsumoTest, ChartFollowsTheSegmentLines) {
    Line below_zero;  // falls below 0 psig before the end, and past a fifth of sonic on the way
    below_zero.P0 = "100";
    below_zero.t = "400";
    below_zero.W = "8000";
    below_zero.last = "3";
    Line one;
    one.N = "1";
    Line longest;
    longest.W = "1E-10";
    longest.L = "3E38";
    longest.N = "2";
    longest.last = "1E10";
    Line oversize;  // no pipe large enough; every point in the critical zone, checked at the first
    oversize.P0 = "1";
    oversize.t = "300";
    oversize.W = "456";
    oversize.N = "3";
    oversize.last = ".999999";
    enum Marks { None, First, Last, All };
    struct Case {
        const char* name;
        std::string capability;
        Line line;
        std::string pipe;  // the title's line of the pipe
        Marks marks;
        bool oversize = false;  // the oversize warning comes, and a key goes on past it
    };
    for (const Case& c : {Case{"pre-sized", "2", Line{}, "PRE-SELECTED PIPE ID = 12.5 INCHES", None},
                          Case{"sized", "1", sizing_line(), "NOMINAL PIPE SIZE 14 INCHES", None},
                          Case{"one segment", "2", one, "PRE-SELECTED PIPE ID = 12.5 INCHES", None},
                          Case{"below zero", "2", below_zero, "PRE-SELECTED PIPE ID = 3 INCHES", Last},
                          Case{"every flag", "2", every_flag_line(), "PRE-SELECTED PIPE ID = .02 INCHES", All},
                          Case{"longest length", "2", longest, "PRE-SELECTED PIPE ID = 1E10 INCHES", None},
                          Case{"oversize", "1", oversize, "NOMINAL PIPE SIZE 0 INCHES", First, true}}) {
        SCOPED_TRACE(c.name);
        reset_printer();
        from_the_menu();
        std::vector<std::string> keys = run_keys(c.capability, c.line);
        if (c.oversize) keys.insert(keys.end() - 1, "x");
        ASSERT_TRUE(run(keys));
        std::vector<std::string> segments;
        bool critical_zone_note = false;
        for (const std::string& line : report()) {
            if (line.size() > 20 && line.substr(18, 2) == "TO") segments.push_back(line);
            if (line.find("REYNOLDS NUMBER SOMEWHERE IS IN THE CRITICAL ZONE") != std::string::npos) critical_zone_note = true;
        }
        if (c.oversize) {
            EXPECT_TRUE(critical_zone_note) << "the first point's Reynolds number is in the zone";
        }
        const ChartPage* chart = report_chart();
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->panels.size(), 2u);
        EXPECT_EQ(chart->title.at(1), c.pipe);
        const ChartPanel &pressure = chart->panels[0], &velocity = chart->panels[1];
        ASSERT_EQ(segments.size(), static_cast<std::size_t>(std::stoi(c.line.N)));
        const std::vector<ChartPoint>& pressures = pressure.series.at(0).points;
        const std::vector<ChartPoint>& velocities = velocity.series.at(0).points;
        ASSERT_EQ(pressures.size(), segments.size() + 1);
        ASSERT_EQ(velocities.size(), segments.size() + 1);
        if (c.name != std::string("longest length")) {  // its feet print behind the overflow mark
            for (std::size_t k = 0; k <= segments.size(); ++k) {
                SCOPED_TRACE(k + 1);
                const std::string& line = segments[std::min(k, segments.size() - 1)];
                const bool end = k == segments.size();
                EXPECT_NEAR(pressures[k].x, number_at(line, end ? 22 : 9, 8), 0.005);
                EXPECT_NEAR(pressures[k].y, number_at(line, end ? 54 : 32, 7), 0.005);
                EXPECT_NEAR(velocities[k].y, number_at(line, end ? 76 : 65, 6), 0.5);
            }
        }
        if (c.capability == "1") {
            ASSERT_EQ(pressure.limits.size(), 1u);
            EXPECT_EQ(static_cast<float>(pressure.limits[0].y), std::stof(c.line.last));
        } else {
            EXPECT_TRUE(pressure.limits.empty()) << "no minimum end pressure for a pre-sized line";
        }
        switch (c.marks) {
        case None: EXPECT_TRUE(pressure.marked.empty()); break;
        case All: EXPECT_EQ(pressure.marked, pressures); break;
        case First: EXPECT_EQ(pressure.marked, std::vector<ChartPoint>{pressures.front()}); break;
        case Last:
            ASSERT_FALSE(pressure.marked.empty());
            EXPECT_LT(pressure.marked.size(), pressures.size());
            EXPECT_EQ(pressure.marked.back(), pressures.back());
            EXPECT_NE(pressure.marked.front(), pressures.front()) << "the start is well within its limits";
            break;
        }
        EXPECT_EQ(velocity.marked.size(), pressure.marked.size());
        chart_check::Drawn drawn;
        chart_check::draw(*chart, drawn);
        chart_check::expect_clear(drawn.layout);
        for (const PlacedText& text : drawn.layout.texts)
            for (const char* word : {"inf", "nan", "INF", "NAN"})
                EXPECT_EQ(text.text.find(word), std::string::npos) << text.text;
        for (const std::string& text : {std::string("KELSUMO - STEAM LINE SIZING"), c.pipe, std::string("PRESSURE (PSIG)"),
                                        std::string("VELOCITY (FT/MIN)"), std::string("EQUIVALENT LENGTH (FEET)")})
            EXPECT_TRUE(chart_check::has_text(drawn.layout, text)) << text;
        EXPECT_EQ(chart_check::has_text(drawn.layout, "RAISED A WARNING: SEE THE REPORT'S NOTES"), c.marks != None);
    }
}

// The sizing example, a pre-sized line of 50 segments over two report pages and one raising
// every flag, printed into a spool folder: the PDF beside the spool file ends with the chart
// of the line; with the charts off it has none, and the spool file is the same byte for byte.
TEST_F(KelsumoTest, PdfEndsWithTheChartOfTheLine) {
    Line fifty;
    fifty.N = "50";
    struct Case {
        const char* name;
        std::string capability;
        Line line;
        const char* charts;  // TAVLOR_CHARTS, or nullptr for unset
        std::vector<std::string> texts;  // besides those of every line's chart
    };
    chart_check::TemporaryFolder folder;
    std::string spool;  // the sizing example's spool file's bytes
    for (const Case& c : {Case{"sized", "1", sizing_line(), nullptr,
                               {"NOMINAL PIPE SIZE 14 INCHES", "MINIMUM END PRESSURE 1325 PSIG"}},
                          Case{"charts off", "1", sizing_line(), "off", {}},
                          Case{"fifty segments", "2", fifty, nullptr, {"PRE-SELECTED PIPE ID = 12.5 INCHES"}},
                          Case{"every flag", "2", every_flag_line(), nullptr, {"RAISED A WARNING: SEE THE REPORT'S NOTES"}}}) {
        SCOPED_TRACE(c.name);
        from_the_menu();
        const chart_check::SpooledPdf pdf =
            chart_check::spooled_pdf(folder.path / c.name, c.charts, [&] { return run(run_keys(c.capability, c.line)); });
        if (c.capability == "1") chart_check::expect_same_spool(spool, pdf);
        std::vector<std::string> texts{"KELSUMO - STEAM LINE SIZING", "CLIENT - Acme Power", "DESCRIPTION - MAIN STEAM LINE",
                                       "DATE - " + date_text(), "EQUIVALENT LENGTH (FEET)", "PRESSURE (PSIG)",
                                       "VELOCITY (FT/MIN)", "20% OF SONIC VELOCITY"};
        texts.insert(texts.end(), c.texts.begin(), c.texts.end());
        chart_check::expect_pages(pdf, !c.charts, texts);
    }
}

}  // namespace
