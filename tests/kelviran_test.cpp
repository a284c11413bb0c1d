// KELVIRAN as the menu runs it, on the headless back end: the dialog as drawn, the
// properties screen, the printed table against the worked examples, the end screens, a
// printer fault in the middle of the table, a value error restarting the program, and the
// chart page its PDF ends with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/settings.h"
#include "data_fixture.h"
#include "engineering/pipe_tables.h"
#include "engineering/steam_model.h"
#include "kit/error_trap.h"
#include "kit/job_header.h"
#include "kit/line_spec.h"
#include "kit/program.h"
#include "kit/report.h"
#include "programs/kelviran_input.h"
#include "programs/kelviran_quantities.h"
#include "programs/kelviran_run.h"
#include "rules/format.h"
#include "scenario.h"
#include "shell/startup.h"
#include "table_program_fixture.h"
#include "tests/chart_pdf.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

constexpr std::size_t HeaderLines = 14;

// The header of the worked examples' reports, page by page.
std::vector<std::string> worked_header(int page, const std::string& max_drop) {
    const std::string rule(74, '+');
    return {
        printed_line({{35, "PAGE NO. " + std::to_string(page) + " "}}),
        printed_line({{35, date_text()}}),
        "",
        printed_line({{8, "THE SOFTWARE USED FOR THESE RESULTS WAS <KELVIRAN>, VERSION 3.00"}}),
        printed_line({{4, std::string(ReportCreditText)}}),
        printed_line({{4, rule}}),
        printed_line({{4, "CLIENT - Acme Pulp"}, {46, "CONTRACT NO. - 88-1042"}}),
        printed_line({{4, "PIPE = CS - STD WT"}, {46, "ABS ROUGHNESS = .00015"}}),
        "   PRESS = 125.00 PSIG  TEMP = 345.00 DEG F  MAX ALL PRESS DROP/100' =" + max_drop + "PSI",
        printed_line({{4, "CALCULATED VALUES    SPEC VOL = 3.1827 CF/LB"}, {49, "   VISC = 0.0169 CPS"}}),
        printed_line({{4, rule}}),
        printed_line({{10, "FLOW RATE"}, {24, "NOM DIA"}, {41, "ID s"}, {54, "PRESS DROP"}, {70, "VELOCITY"}}),
        printed_line({{10, "LBS/HR"}, {26, "IN."}, {41, "IN."}, {54, "PSI/100 FT"}, {71, "FT/MIN"}}),
        "",
    };
}

// The rows of a page: the lines below its header.
std::vector<std::string> rows_of(const std::vector<std::string>& page) {
    return {page.begin() + static_cast<long>(HeaderLines), page.end()};
}

std::vector<std::string> dialog_keys(const std::string& P, const std::string& t, const std::string& max_drop) {
    return script({typed(P), {Enter}, typed(t), {Enter}, typed(max_drop), {Enter}});
}

// No to the options, the job header, the worked example's steam, Enter on the properties
// screen and a key on the end screen.
std::vector<std::string> worked_example(const std::string& max_drop) {
    return script({{"N"}, typed("Acme Pulp"), {Enter}, typed("88-1042"), {Enter}, typed("MAIN HEADER"), {Enter},
                   dialog_keys("125", "345", max_drop), {Enter, "k"}});
}

// The program runs on a record of the test's own, fresh at every SetUp.
using KelviranTest = TableProgramTest<Kelviran, run_steam_table>;

// The three fields under their prompts, each edited in its turn; the values refused are in the
// dialogs' refusal table.
TEST_F(KelviranTest, DialogAsDrawn) {
    std::vector<std::string> keys = script({{"N", Enter, Enter, Enter}, typed("0"), {Enter}});
    const std::size_t temperature = keys.size();
    keys = script({keys, typed("345"), {Enter}});
    const std::size_t max_drop = keys.size();
    keys = script({keys, typed(".75"), {Enter}});

    headless_start(keys);
    Headless.before_key[4] = [] {
        EXPECT_EQ(cell_at(2, 2).ch, 0xC9) << "a box of width 76 from column 2";
        EXPECT_EQ(cell_at(22, 77).ch, 0xBC);
        EXPECT_EQ(text_at(3, 20, 40), "T E C H N I C A L   D A T A   E N T R Y ");
        EXPECT_EQ(text_at(21, 10, 61), "F1 - Return to Menu                       Esc - Exit Program ");
        EXPECT_EQ(colour_at(21, 10), (Colour{14, 0}));
        EXPECT_EQ(text_at(8, 21, 38), "Enter INITIAL STEAM PRESSURE in PSIG. ");
        EXPECT_EQ(colour_at(8, 21), (Colour{11, 1}));
        EXPECT_EQ(text_at(11, 3, 74), std::string(74, ' ')) << "the next prompt comes with its field";
        EXPECT_EQ(cell_at(9, 35).ch, 22);
        EXPECT_EQ(colour_at(9, 35), (Colour{31, 4}));
        EXPECT_EQ(colour_at(9, 42), (Colour{15, 4}));
        EXPECT_EQ(colour_at(9, 43), (Colour{11, 1}));
    };
    Headless.before_key[temperature] = [] {
        EXPECT_EQ(text_at(11, 21, 38), "Enter STEAM TEMPERATURE in DEGREES F. ");
        EXPECT_EQ(text_at(9, 35, 8), "0       ") << "0 psig is accepted";
        EXPECT_EQ(colour_at(9, 35), (Colour{11, 1}));
        EXPECT_EQ(colour_at(12, 35), (Colour{31, 4}));
    };
    Headless.before_key[max_drop] = [] {
        EXPECT_EQ(text_at(14, 11, 58), "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE ");
        EXPECT_EQ(colour_at(15, 35), (Colour{31, 4}));
        EXPECT_EQ(Headless.clock_seconds, 1.0) << "only the options' pause so far";
    };
    EXPECT_THROW(run_program(run_record, Kelviran, run_steam_table), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(Headless.clock_seconds, 2.0) << "a second's pause after the third input";
    EXPECT_EQ(field(SteamTableQuantities.pressure), "0");
    EXPECT_EQ(field(SteamTableQuantities.temperature), "345");
    EXPECT_EQ(field(SteamTableQuantities.max_pressure_drop), ".75");
    EXPECT_EQ(text_at(9, 13, 54), "I have calculated the following steam characteristics:");
}

// Each field offers the entry last accepted in it: a second run takes Enter for all three.
TEST_F(KelviranTest, FieldsOfferThePreviousRunsEntries) {
    EXPECT_TRUE(run(worked_example(".75")));
    reset_printer();
    EXPECT_TRUE(run({"N", Enter, Enter, Enter, Enter, Enter, Enter, Enter, "k"}));
    EXPECT_EQ(PrintedTable(report()).pages.size(), 4u) << "the same complete table";
}

TEST_F(KelviranTest, PropertiesScreenWaitsForEnter) {
    std::vector<std::string> keys = script({worked_example(".75")});
    keys.insert(keys.end() - 2, {"x", "P", F2, " "});
    const std::size_t enter = keys.size() - 2;
    headless_start(keys);
    Headless.before_key[enter] = [] {
        EXPECT_EQ(cell_at(5, 1).ch, 0xC9) << "a box of width 79 from column 1";
        EXPECT_EQ(cell_at(20, 79).ch, 0xBC);
        EXPECT_EQ(text_at(6, 2, 77), std::string(77, ' '));
        EXPECT_EQ(text_at(19, 20, 40), "If your printer is ready, press <ENTER> ");
        EXPECT_EQ(text_at(16, 8, 65), "F1 - Return to Main Menu                      Esc - Exit Program ");
        EXPECT_EQ(colour_at(16, 8), (Colour{11, 1}));
        EXPECT_EQ(text_at(9, 13, 55), "I have calculated the following steam characteristics: ");
        EXPECT_EQ(text_at(11, 26, 31), "SPECIFIC VOLUME =  3.1827  CF/#");
        EXPECT_EQ(text_at(12, 26, 30), "VISCOSITY       =  0.0169 CPS ");
        EXPECT_EQ(colour_at(12, 26), (Colour{11, 1}));
        EXPECT_EQ(text_at(14, 3, 75),
                  "Check printer to insure that it is ready with printer head at top of paper ");
        EXPECT_EQ(HeadlessPrinter.writes, 0) << "nothing printed before Enter";
    };
    run_program(run_record, Kelviran, run_steam_table);
    EXPECT_EQ(Headless.keys_read, keys.size());
}

// With IF97 the worked example's 345 °F is refused, naming 353 °F on the row below the field,
// and 500 °F is taken; the properties screen and the report name the model, the report on a
// line of its own below the criteria.
TEST_F(KelviranTest, If97RefusesSteamBelowSaturationAndNamesTheModel) {
    run_record.steam_model = SteamModel::If97;
    std::vector<std::string> keys = script({{"N"}, typed("Acme Pulp"), {Enter}, typed("88-1042"), {Enter},
                                            typed("MAIN HEADER"), {Enter}, typed("125"), {Enter}, typed("345"), {Enter}});
    const std::size_t refused = keys.size();
    keys = script({keys, typed("500"), {Enter}});
    const std::size_t accepted = keys.size();
    keys = script({keys, typed(".75"), {Enter}});
    const std::size_t properties = keys.size();
    keys = script({keys, {Enter, "k"}});
    headless_start(keys);
    const std::string message = "Steam at this pressure condenses below 353 DEGREES F. Please try again";
    Headless.before_key[refused] = [&] {
        EXPECT_EQ(text_at(12, 35, 8), "345     ");
        const std::size_t at = text_at(13, 1, 80).find(message);
        ASSERT_NE(at, std::string::npos) << text_at(13, 1, 80);
        EXPECT_EQ(colour_at(13, static_cast<int>(at) + 1), (Colour{14, 1}));
    };
    Headless.before_key[accepted] = [] { EXPECT_EQ(text_at(13, 3, 74), std::string(74, ' ')); };
    Headless.before_key[properties] = [] {
        EXPECT_EQ(text_at(11, 26, 31), "SPECIFIC VOLUME =  3.9613  CF/#");
        EXPECT_EQ(text_at(12, 26, 30), "VISCOSITY       =  0.0185 CPS ");
        EXPECT_NE(text_at(13, 1, 80).find("IAPWS-IF97 WITH THE IAPWS 2008 VISCOSITY"), std::string::npos);
        EXPECT_EQ(text_at(14, 3, 75), "Check printer to insure that it is ready with printer head at top of paper ");
    };
    run_program(run_record, Kelviran, run_steam_table);
    EXPECT_EQ(Headless.keys_read, keys.size());
    PrintedTable table(report().substr(1));
    ASSERT_GT(table.pages.size(), 1u);
    const std::vector<std::string>& page = table.pages[0];
    ASSERT_GT(page.size(), 11u);
    EXPECT_EQ(page[9], printed_line({{4, "CALCULATED VALUES    SPEC VOL = 3.9613 CF/LB"}, {49, "   VISC = 0.0185 CPS"}}));
    EXPECT_EQ(page[10], printed_line({{4, "STEAM PROPERTIES FROM IAPWS-IF97 WITH THE IAPWS 2008 VISCOSITY"}}));
    EXPECT_EQ(page[11], printed_line({{4, std::string(74, '+')}}));
}

// 125 psig, 345 °F and 0.75 psi per 100 ft: all 88 flow rates, 45 on page 1 and 43 under a
// second header, and the 1,000,000 #/HR end message.
TEST_F(KelviranTest, CompleteSeriesOnTwoPages) {
    headless_start(worked_example(".75"));
    Headless.before_key[Headless.keys.size() - 1] = [] {
        EXPECT_EQ(cell_at(7, 6).ch, 0xC9) << "a box of width 69 from column 6";
        EXPECT_EQ(cell_at(15, 74).ch, 0xBC);
        EXPECT_EQ(text_at(11, 7, 66), " My data sets go no higher than 1,000,000 #/HR. Table is complete ");
        EXPECT_EQ(colour_at(11, 7), (Colour{11, 1}));
        EXPECT_EQ(text_at(14, 27, 25), "Press Any Key to Continue");
        EXPECT_EQ(MemoryPrinter.finished.size(), 1u) << "the report is closed before the key";
    };
    run_program(run_record, Kelviran, run_steam_table);

    const std::string bytes = report();
    ASSERT_EQ(bytes.substr(0, 1), "\x12") << "condensed print off first, with no line end";
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "\f\r\n\f\r\n");
    PrintedTable table(bytes.substr(1));
    ASSERT_EQ(table.pages.size(), 4u) << "two pages, then the two closing form feeds";
    EXPECT_TRUE(table.pages[2].empty() && table.pages[3].empty());
    // The first line is one character shorter: the control byte took its first column.
    EXPECT_EQ(table.pages[0][0], std::string(33, ' ') + "PAGE NO. 1 ");
    table.pages[0][0] = " " + table.pages[0][0];
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page + 1);
        ASSERT_GT(table.pages[page].size(), HeaderLines);
        const std::vector<std::string> header(table.pages[page].begin(), table.pages[page].begin() + HeaderLines);
        EXPECT_EQ(header, worked_header(page + 1, " .75 "));
    }
    const std::vector<std::string> first = rows_of(table.pages[0]), second = rows_of(table.pages[1]);
    ASSERT_EQ(first.size(), 45u);
    ASSERT_EQ(second.size(), 43u);
    EXPECT_EQ(first[0], "            10           1/2           0.622            0.05            252");
    EXPECT_EQ(first[2], printed_line({{8, "     50"}, {26, "3/4"}, {39, " 0.824"}, {53, "    0.21"}, {71, "  717"}}))
        << "50 lb/h is the first to need the 3/4 in. pipe";
    EXPECT_EQ(first[44].substr(7, 7), "   9500");
    EXPECT_EQ(second[0].substr(7, 7), "  10000") << "row 46 starts page 2";
    EXPECT_EQ(second[42], printed_line({{8, "1000000"}, {26, "30"}, {39, "29.250"}, {53, "    0.56"}, {71, "11383"}}));
}

// The same steam with 0.05 psi per 100 ft: 82 rows, the last 700,000 lb/h in the 42 in. pipe,
// and the 42 INCH end message.
TEST_F(KelviranTest, LargestSizeExceeded) {
    headless_start(worked_example(".05"));
    Headless.before_key[Headless.keys.size() - 1] = [] {
        EXPECT_EQ(text_at(11, 8, 64), " My data sets go no larger than 42 INCH pipe. Table is complete ");
        EXPECT_EQ(colour_at(11, 8), (Colour{11, 1}));
    };
    run_program(run_record, Kelviran, run_steam_table);
    PrintedTable table(report().substr(1));
    ASSERT_EQ(table.pages.size(), 4u);
    EXPECT_EQ(table.pages[0][8],
              "   PRESS = 125.00 PSIG  TEMP = 345.00 DEG F  MAX ALL PRESS DROP/100' = .05 PSI");
    EXPECT_EQ(rows_of(table.pages[0]).size(), 45u);
    const std::vector<std::string> second = rows_of(table.pages[1]);
    ASSERT_EQ(second.size(), 37u);
    EXPECT_EQ(second.back().substr(0, 44), printed_line({{8, " 700000"}, {26, "42"}, {39, "41.250"}}));
}

// A client and a contract number of 32 characters are cut to 26 and 18; the pipe spec name and
// the roughness the line specification screen gave are printed in full, and the roughness is
// the one the rows are computed with.
TEST_F(KelviranTest, HeaderCutsTheClientAndContractNumber) {
    const auto keys = script({{"Y"}, typed("MILL SPEC"), {Enter}, typed(".0002"), {Enter},
                              std::vector<std::string>(21, Enter), {"Y"},
                              typed("NORTHERN KRAFT PULP AND PAPER CO"), typed("CONTRACT-2026-0001-ABCDEFGHIJKLMN"),
                              {Enter}, dialog_keys("125", "345", ".75"), {Enter, "k"}});
    EXPECT_TRUE(run(keys));
    EXPECT_EQ(run_record.pipe.Roughness, 0.0002f);
    const PrintedTable table(report().substr(1));
    EXPECT_EQ(table.pages[0][6],
              printed_line({{4, "CLIENT - NORTHERN KRAFT PULP AND PA"}, {46, "CONTRACT NO. - CONTRACT-2026-0001"}}));
    EXPECT_EQ(table.pages[0][7], printed_line({{4, "PIPE = MILL SPEC          "}, {46, "ABS ROUGHNESS = .0002"}}));
}

// The printer fails twice in the middle of the table: the box each time, and after the keys
// the finished report is byte for byte the undisturbed one.
TEST_F(KelviranTest, PrinterFaultInTheMiddleOfTheTable) {
    expect_printer_fault_mended(worked_example(".75"), DeviceUnavailable, 2, "PRINTER NOT AVAILABLE");
}

// A diameter of 0 typed on the line specification screen divides by zero in the first row:
// the value error box, then the program starts again with its spec name, roughness text and
// diameters (the name is not the standard one, so the table is not loaded again).
TEST_F(KelviranTest, ValueErrorRestartsTheProgramKeepingTheSpecification) {
    start_into_value_error(script({{"Y"}, typed("MILL SPEC"), {Enter}, typed(".0002"), {Enter}, typed("0"), {Enter},
                                   std::vector<std::string>(20, Enter), {"Y"}, {Enter, Enter, Enter},
                                   dialog_keys("125", "345", ".75"), {Enter}}),
                           DivisionByZero);
    EXPECT_THROW(run_program(run_record, Kelviran, run_steam_table), ScriptExhausted);
    EXPECT_EQ(text_at(6, 17, 11), "I N S I D E") << "the start of a run, not the menu";
    EXPECT_EQ(run_record.pipe.spec_name, "MILL SPEC          ");
    EXPECT_EQ(run_record.pipe.roughness_text, ".0002");
    EXPECT_EQ(run_record.sizes[1].inside_diameter, 0.0f);
    EXPECT_EQ(KeyHintRow, 19) << "set again by the new run";
}

// From the main menu: a diameter changed on the line specification screen is used for that
// run only; the next run of program 2 starts from the standard sizes and spec name again.
TEST_F(KelviranTest, FromTheMenuAChangedDiameterLastsOneRun) {
    DataFolder data;
    data.write_standard_files();
    std::filesystem::copy_file(std::filesystem::path(TAVLOR_DATA_DIR) / "SPECSCRN.BSV",
                               std::filesystem::path(DataFolders.front()) / "SPECSCRN.BSV");
    const auto keys = script({{"x", "x", "x", "2", "Y", Enter, Enter}, typed(".5"), {Enter},
                              std::vector<std::string>(20, Enter), {"Y", Enter, Enter, Enter},
                              dialog_keys("125", "345", ".75"), {Enter, "k"}, {"2", "Y", Enter, Enter}});
    headless_start(keys);
    run_record.pipe = {"OLD SPEC", ".9", 0.9f, Fluid::Liquid};
    Headless.before_key[4] = [this] {
        EXPECT_EQ(run_record.pipe.spec_name, "CS - STD WT") << "emptied by the menu";
        EXPECT_EQ(run_record.pipe.roughness_text, ".00015");
        EXPECT_EQ(run_record.pipe.FluidKind, Fluid::Any);
    };
    Headless.before_key[keys.size() - 3] = [this] {
        EXPECT_EQ(run_record.pipe.spec_name, "CS - STD WT") << "the menu emptied it and the program set its default";
        EXPECT_EQ(text_at(6, 17, 11), "I N S I D E");
    };
    EXPECT_THROW(run_shell(run_record), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(run_record.sizes[1].inside_diameter, 0.622f);
    EXPECT_EQ(text_at(7, 30, 6), "\x16 .622");
    EXPECT_EQ(RunningTrap, &Tavlor.trap);
    const PrintedTable table(report().substr(1));
    EXPECT_EQ(rows_of(table.pages[0])[0].substr(0, 44), printed_line({{8, "     10"}, {26, "1/2"}, {39, " 0.500"}}));
}

// The worked example printed into a spool folder, its PDF beside it: with the charts on it has
// one page more than the report's own, which read as they do without it, and that page's
// titles, axes, line and first and last sizes are real text; switched off by the environment
// or by the settings file, it has none. The spool file is the same byte for byte whatever the
// setting. A table up to the largest size, and one of no row at all, have their chart too.
TEST_F(KelviranTest, PdfEndsWithTheChartOfTheTable) {
    struct Case {
        const char* name;
        const char* variable;  // TAVLOR_CHARTS, or nullptr for unset
        const char* file;      // the settings file's line, or nullptr for no file
        bool chart;
        std::string max_drop = ".75";
        std::vector<std::string> sizes = {"1/2\"", "30\""};  // the first and last sizes' labels
    };
    chart_check::TemporaryFolder folder;
    const std::filesystem::path settings = folder.path / "settings";
    std::string spool;  // the worked example's spool file's bytes
    for (const Case& c : {Case{"on", nullptr, nullptr, true}, Case{"environment", "off", nullptr, false},
                          Case{"file", nullptr, "charts = off", false}, Case{"file on", nullptr, "charts = on", true},
                          Case{"environment over file", "on", "charts = off", true},
                          Case{"largest size", nullptr, nullptr, true, ".05", {"1/2\"", "42\""}},
                          Case{"no row", nullptr, nullptr, true, "-1", {}}}) {
        SCOPED_TRACE(c.name);
        const chart_check::SpooledPdf pdf = chart_check::spooled_pdf(folder.path / c.name, c.variable, [&] {
            if (c.file) std::ofstream(settings) << c.file << "\n";
            read_settings_file(c.file ? settings.string() : "");
            const bool ran = run(worked_example(c.max_drop));
            read_settings_file("");
            return ran;
        });
        if (c.max_drop == ".75") chart_check::expect_same_spool(spool, pdf);
        std::vector<std::string> texts{"KELVIRAN - STEAM PRESSURE-DROP TABLE", "CLIENT - Acme Pulp",
                                       "DESCRIPTION - MAIN HEADER", "DATE - " + date_text(), "FLOW RATE (LBS/HR)",
                                       "PRESSURE DROP (PSI/100 FT)", "VELOCITY (FT/MIN)",
                                       "ALLOWED DROP " + c.max_drop + " PSI/100 FT"};
        texts.insert(texts.end(), c.sizes.begin(), c.sizes.end());
        chart_check::expect_pages(pdf, c.chart, texts);
    }
}

}  // namespace
