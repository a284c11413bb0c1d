// KELFIRNE as the menu runs it, on the headless back end: the dialog as drawn, the
// ready screen, the printed table against the worked examples, a printer fault in the middle
// of the table, a value error restarting the program, and the chart page its PDF ends with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "engineering/pipe_tables.h"
#include "kit/dialog.h"
#include "kit/error_trap.h"
#include "kit/program.h"
#include "kit/report.h"
#include "programs/kelfirne_input.h"
#include "programs/kelfirne_quantities.h"
#include "programs/kelfirne_run.h"
#include "rules/format.h"
#include "scenario.h"
#include "table_program_fixture.h"
#include "tests/chart_pdf.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

constexpr std::size_t HeaderLines = 18;

std::vector<std::string> dialog_keys(const std::string& P, const std::string& max_drop) {
    return script({typed(P), {Enter}, typed("60"), {Enter}, typed(".75"), {Enter}, typed(".011"), {Enter},
                   typed(max_drop), {Enter}});
}

// No to the options, the job header, the worked example's gas, P on the ready screen and a
// key on the end screen.
std::vector<std::string> worked_example(const std::string& P, const std::string& max_drop) {
    return script({{"N"}, typed("Acme Gas"), {Enter}, typed("88-1042"), {Enter}, typed("FUEL GAS HEADER"), {Enter},
                   dialog_keys(P, max_drop), {"P", "k"}});
}

// The program runs on a record of the test's own, fresh at every SetUp.
using KelfirneTest = TableProgramTest<Kelfirne, run_gas_table>;

// Every field at column 35 under its centred prompt, each edited in its turn; negative values
// are taken but for the pressure. The values refused are in the dialogs' refusal table.
TEST_F(KelfirneTest, DialogAsDrawn) {
    const struct {
        int prompt_row, column;
        const char* prompt;
        const char* accepted;
    } fields[] = {
        {6, 22, "Enter INITIAL GAS PRESSURE in PSIG. ", "0"},
        {9, 22, "Enter GAS TEMPERATURE in DEGREES F. ", "-40"},
        {12, 26, "Enter GAS SPECIFIC GRAVITY  ", "-.75"},
        {15, 25, "Enter VISCOSITY in CENTIPOISE ", ".011"},
        {18, 11, "Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE ", "-.7"},
    };
    std::vector<std::string> keys = script({{"N", Enter, Enter, Enter}});
    std::vector<std::size_t> asked;
    for (const auto& f : fields) {
        asked.push_back(keys.size());
        keys = script({keys, typed(f.accepted), {Enter}});
    }
    headless_start(keys);
    Headless.before_key[asked[0]] = [&fields] {
        EXPECT_EQ(cell_at(2, 2).ch, 0xC9) << "a box of width 76 from column 2";
        EXPECT_EQ(cell_at(22, 77).ch, 0xBC);
        EXPECT_EQ(text_at(3, 20, 40), "T E C H N I C A L   D A T A   E N T R Y ");
        EXPECT_EQ(text_at(21, 10, 61), std::string(MenuHint) + " ");
        EXPECT_EQ(colour_at(21, 10), (Colour{14, 0}));
        EXPECT_EQ(text_at(9, 3, 74), std::string(74, ' ')) << "the next prompt comes with its field";
        EXPECT_EQ(text_at(6, 22, 36), fields[0].prompt);
        EXPECT_EQ(colour_at(6, 22), (Colour{11, 1}));
        EXPECT_EQ(cell_at(7, 35).ch, 22);
        EXPECT_EQ(colour_at(7, 35), (Colour{31, 4}));
    };
    for (std::size_t k = 1; k < std::size(fields); ++k)
        Headless.before_key[asked[k]] = [f = fields[k]] {
            SCOPED_TRACE(f.prompt);
            const std::string prompt = f.prompt;
            EXPECT_EQ(text_at(f.prompt_row, f.column, static_cast<int>(prompt.size())), prompt);
            EXPECT_EQ(colour_at(f.prompt_row, f.column), (Colour{11, 1}));
            EXPECT_EQ(colour_at(f.prompt_row + 1, 35), (Colour{31, 4})) << "edited";
        };
    Headless.before_key[keys.size() - 2] = [] {
        EXPECT_EQ(Headless.clock_seconds, 1.0) << "only the options' pause so far";
    };
    EXPECT_THROW(run_program(run_record, Kelfirne, run_gas_table), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(Headless.clock_seconds, 2.0) << "a second's pause after the last input";
    EXPECT_EQ(field(GasTableQuantities.pressure), "0");
    EXPECT_EQ(field(GasTableQuantities.max_pressure_drop), "-.7");
    EXPECT_EQ(text_at(7, 12, 56), "I have completed my calculations and I'm ready to print ");
}

// Each field offers the entry last accepted in it: a second run on the record takes Enter for
// all five and prints the same table.
TEST_F(KelfirneTest, FieldsOfferThePreviousRunsEntries) {
    EXPECT_TRUE(run(worked_example("0", ".05")));
    const std::string first = report();
    reset_printer();
    EXPECT_TRUE(run({"N", Enter, Enter, Enter, Enter, Enter, Enter, Enter, Enter, Enter, "P", "k"}));
    EXPECT_EQ(report(), first);
}

// The ready screen waits for P in either case, silently; other keys do nothing and nothing is
// printed before P.
TEST_F(KelfirneTest, ReadyScreenWaitsForP) {
    std::vector<std::string> keys = worked_example("250", ".7");
    keys.insert(keys.end() - 2, {"x", Enter, F2});
    keys[keys.size() - 2] = "p";
    const std::size_t p = keys.size() - 2;
    headless_start(keys);
    std::size_t tones = 0;
    Headless.before_key[p - 3] = [&tones] { tones = Headless.tones.size(); };
    Headless.before_key[p] = [] {
        EXPECT_EQ(cell_at(6, 8).ch, 0xC9) << "a box of width 65 from column 8";
        EXPECT_EQ(cell_at(17, 72).ch, 0xBC);
        EXPECT_EQ(text_at(7, 12, 56), "I have completed my calculations and I'm ready to print ");
        EXPECT_EQ(text_at(11, 15, 50), "Please check to insure that your printer is ready ");
        EXPECT_EQ(text_at(12, 15, 50), "The printing head must be at the top of the sheet ");
        EXPECT_EQ(colour_at(11, 15), (Colour{11, 1}));
        EXPECT_EQ(text_at(16, 9, 62), "  " + std::string(PrintHint) + "   ");
        const struct {
            int column;
            Colour colour;
        } cells[] = {{11, {11, 0}}, {12, {11, 0}}, {13, {14, 0}}, {38, {11, 0}},
                     {39, {14, 0}}, {50, {11, 0}}, {52, {11, 0}}, {53, {14, 0}}, {67, {14, 0}}};
        for (const auto& cell : cells) EXPECT_EQ(colour_at(16, cell.column), cell.colour) << cell.column;
        EXPECT_EQ(HeadlessPrinter.writes, 0);
    };
    run_program(run_record, Kelfirne, run_gas_table);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(Headless.tones.size(), tones) << "no sound on the ready screen";
    EXPECT_EQ(MemoryPrinter.finished.size(), 1u);
    switch_sound_on();
}

// 250 psig, 60 °F, SG 0.75, 0.011 cP, 0.7 psi per 100 ft: all 88 flow rates, 45 on page 1 and
// 43 under a second header, and the 6,000,000 CFHR end message.
TEST_F(KelfirneTest, CompleteSeriesOnTwoPages) {
    headless_start(worked_example("250", ".7"));
    Headless.before_key[Headless.keys.size() - 1] = [] {
        EXPECT_EQ(cell_at(7, 6).ch, 0xC9) << "a box of width 69 from column 6";
        EXPECT_EQ(text_at(11, 7, 66), " My data sets go no higher than 6,000,000 CFHR. Table is complete ");
        EXPECT_EQ(colour_at(11, 8), (Colour{11, 1}));
        EXPECT_EQ(MemoryPrinter.finished.size(), 1u) << "the report is closed before the key";
    };
    run_program(run_record, Kelfirne, run_gas_table);
    EXPECT_EQ(report().substr(report().size() - 6), "\f\r\n\f\r\n");

    const PrintedTable table = printed();
    const std::string rule(74, '+');
    expect_page_headers(table, {
        "",
        printed_line({{8, "THE SOFTWARE USED FOR THESE RESULTS WAS <KELFIRNE>, VERSION 1.00"}}),
        printed_line({{4, std::string(ReportCreditText)}}),
        printed_line({{4, rule}}),
        printed_line({{4, "CLIENT - Acme Gas"}, {46, "CONTRACT NO. 88-1042"}}),
        "",
        printed_line({{4, "TABLE FOR FUEL GAS HEADER BASED ON FOLLOWING CRITERIA"}}),
        printed_line({{4, "SPEC USED            = CS - STD WT"}, {46, "ABS ROUGHNESS = .00015"}}),
        printed_line({{4, "GAS PRESSURE         = 250  PSIG"}, {46, "GAS TEMP      =  60  DEGREES F"}}),
        printed_line({{4, "GAS SPECIFIC GRAVITY = .75 "}, {46, "GAS VISCOSITY =  .011  CPS"}}),
        printed_line({{4, "        MAXIMUM PRESSURE DROP PER 100 FEET ALLOWED = .7  PSI"}}),
        "",
        printed_line({{4, rule}}),
        printed_line({{10, "FLOW RATE"}, {24, "NOM DIA"}, {41, "ID s"}, {54, "PRESS DROP"}, {70, "VELOCITY"}}),
        printed_line({{10, "SCFH/HR"}, {26, "IN."}, {41, "IN."}, {54, "PSI/100 FT"}, {71, "FT/MIN"}}),
        "",
    });
    const TableRows t = table_rows(table, HeaderLines);
    ASSERT_EQ(t.per_page, (std::vector<std::size_t>{45, 43}));
    EXPECT_EQ(t.rows.front(), printed_line({{9, "    600"}, {26, "1/2"}, {39, " 0.622"}, {55, " 0.124"}, {71, "  264"}}));
    EXPECT_EQ(t.rows[44].substr(0, 15), printed_line({{9, " 350000"}})) << "row 45 ends page 1";
    EXPECT_EQ(t.rows.back(), printed_line({{9, "6000000"}, {26, "16"}, {39, "15.250"}, {55, " 0.585"}, {71, " 4384"}}));
}

// 0 psig and 0.05 psi per 100 ft: 85 rows, the last 5,250,000 ft³/h in the 42 in. pipe, and the
// 42 INCH end message.
TEST_F(KelfirneTest, LargestSizeExceeded) {
    headless_start(worked_example("0", ".05"));
    Headless.before_key[Headless.keys.size() - 1] = [] {
        EXPECT_EQ(text_at(11, 8, 64), " My data sets go no larger than 42 INCH pipe. Table is complete ");
    };
    run_program(run_record, Kelfirne, run_gas_table);
    const PrintedTable table = printed();
    ASSERT_EQ(table.pages.size(), 4u);
    EXPECT_EQ(table.pages[0][10], printed_line({{4, "GAS PRESSURE         = 0  PSIG"}, {46, "GAS TEMP      =  60  DEGREES F"}}));
    EXPECT_EQ(table.pages[0][12], printed_line({{4, "        MAXIMUM PRESSURE DROP PER 100 FEET ALLOWED = .05  PSI"}}));
    const TableRows t = table_rows(table, HeaderLines);
    ASSERT_EQ(t.per_page, (std::vector<std::size_t>{45, 40}));
    EXPECT_EQ(t.rows.front(), printed_line({{9, "    600"}, {26, "1 1/4"}, {39, " 1.380"}, {55, " 0.043"}, {71, "  965"}}));
    EXPECT_EQ(t.rows.back(), printed_line({{9, "5250000"}, {26, "42"}, {39, "41.250"}, {55, " 0.049"}, {71, " 9447"}}));
}

// The client is printed in full, the contract number and the pipe spec name cut to 18; the
// roughness the line specification screen gave is printed as typed and used for the rows. A
// pressure drop beyond "##.###" is printed in full behind the overflow mark.
TEST_F(KelfirneTest, HeaderTextsAndPressureDropOverflow) {
    const auto keys = script({{"Y"}, typed("CARBON STEEL SCH 80"), typed(".0002"), {Enter},
                              std::vector<std::string>(21, Enter), {"Y"},
                              typed("NORTHERN KRAFT PULP AND PAPER CO"), typed("CONTRACT-2026-0001-ABCDEFGHIJKLM"),
                              typed("FLARE"), {Enter}, dialog_keys("250", "500"), {"P", "k"}});
    EXPECT_TRUE(run(keys));
    EXPECT_EQ(run_record.pipe.Roughness, 0.0002f);
    const PrintedTable table = printed();
    const std::vector<std::string>& page = table.pages[0];
    EXPECT_EQ(page[6], printed_line({{4, "CLIENT - NORTHERN KRAFT PULP AND PAPER CO"}, {46, "CONTRACT NO. CONTRACT-2026-0001"}}));
    EXPECT_EQ(page[8], printed_line({{4, "TABLE FOR FLARE BASED ON FOLLOWING CRITERIA"}}));
    EXPECT_EQ(page[9], printed_line({{4, "SPEC USED            = CARBON STEEL SCH 8"}, {46, "ABS ROUGHNESS = .0002"}}));
    int overflowing = 0;
    for (const std::string& row : table_rows(table, HeaderLines).rows) {
        if (row.substr(54, 1) != "%") continue;
        ++overflowing;
        EXPECT_GE(read_number(row.substr(55)), 100.0f) << row;
    }
    EXPECT_GT(overflowing, 0);
}

// The printer runs out of paper three times in the middle of the table; the finished report is
// the undisturbed one.
TEST_F(KelfirneTest, PrinterFaultInTheMiddleOfTheTable) {
    expect_printer_fault_mended(worked_example("250", ".7"), OutOfPaper, 3, "OUT OF PAPER");
}

// A diameter of 0 typed on the line specification screen divides by zero in the first row:
// the value error box, then the program starts again with its inside-diameter options and
// keeps the pipe spec name, roughness text and diameters.
TEST_F(KelfirneTest, ValueErrorRestartsTheProgram) {
    start_into_value_error(script({{"Y"}, typed("MILL SPEC"), {Enter}, typed(".0002"), {Enter}, typed("0"), {Enter},
                                   std::vector<std::string>(20, Enter), {"Y"}, {Enter, Enter, Enter},
                                   dialog_keys("250", ".7"), {"P"}}),
                           DivisionByZero);
    EXPECT_THROW(run_program(run_record, Kelfirne, run_gas_table), ScriptExhausted);
    EXPECT_EQ(text_at(6, 17, 11), "I N S I D E") << "the start of a run, not the menu";
    EXPECT_EQ(run_record.pipe.spec_name, "MILL SPEC          ");
    EXPECT_EQ(run_record.pipe.roughness_text, ".0002");
    EXPECT_EQ(run_record.sizes[1].inside_diameter, 0.0f);
    EXPECT_EQ(KeyHintRow, 16);
    EXPECT_EQ(Kelfirne.version, "1.00");
    EXPECT_EQ(MemoryPrinter.abandoned.size(), 1u);
}

// The worked example and a table up to the largest size printed into a spool folder: the PDF
// beside the spool file ends with the chart of the rows, its titles, axes, allowed drop and
// first and last sizes real text; with the charts off it has none, and the spool file is the
// same byte for byte.
TEST_F(KelfirneTest, PdfEndsWithTheChartOfTheTable) {
    struct Case {
        const char* name;
        std::string P, max_drop;
        const char* charts;              // TAVLOR_CHARTS, or nullptr for unset
        std::vector<std::string> sizes;  // the first and last sizes' labels
    };
    chart_check::TemporaryFolder folder;
    std::string spool;  // the worked example's spool file's bytes
    for (const Case& c : {Case{"worked example", "250", ".7", nullptr, {"1/2\"", "16\""}},
                          Case{"charts off", "250", ".7", "off", {}},
                          Case{"largest size", "0", ".05", nullptr, {"1 1/4\"", "42\""}}}) {
        SCOPED_TRACE(c.name);
        run_record = RunRecord{};
        const chart_check::SpooledPdf pdf =
            chart_check::spooled_pdf(folder.path / c.name, c.charts, [&] { return run(worked_example(c.P, c.max_drop)); });
        if (c.P == "250") chart_check::expect_same_spool(spool, pdf);
        std::vector<std::string> texts{"KELFIRNE - GAS PRESSURE-DROP TABLE", "CLIENT - Acme Gas",
                                       "DESCRIPTION - FUEL GAS HEADER", "DATE - " + date_text(), "FLOW RATE (SCFH)",
                                       "PRESSURE DROP (PSI/100 FT)", "VELOCITY (FT/MIN)",
                                       "ALLOWED DROP " + c.max_drop + " PSI/100 FT"};
        texts.insert(texts.end(), c.sizes.begin(), c.sizes.end());
        chart_check::expect_pages(pdf, !c.charts, texts);
    }
}

}  // namespace
