// KELDAPON as the menu runs it, on the headless back end: the material selection, the liquid
// dialog's running rows for the three kinds of answer, the water temperature kept within the
// water tables, the key screen, the printed table against the worked examples, a printer fault
// in the middle of the table, a value error restarting the program, and the chart page its PDF
// ends with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/speaker.h"
#include "data_fixture.h"
#include "engineering/pipe_tables.h"
#include "kit/dialog.h"
#include "kit/error_trap.h"
#include "kit/program.h"
#include "kit/report.h"
#include "programs/keldapon_quantities.h"
#include "programs/keldapon_run.h"
#include "rules/format.h"
#include "scenario.h"
#include "shell/startup.h"
#include "table_program_fixture.h"
#include "tests/chart_pdf.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

constexpr std::size_t HeaderLines = 22;

std::vector<std::string> job_header() {
    return script({typed("Acme Pulp"), {Enter}, typed("88-1042"), {Enter}, typed("RESIN FEED"), {Enter}});
}

// The dialog of a liquid answered N: its viscosity, specific gravity, temperature and velocity.
std::vector<std::string> own_liquid(const std::string& name, const std::string& mu, const std::string& SG,
                                    const std::string& t, const std::string& v) {
    return script({typed(name), {Enter, "N", Enter}, typed(mu), {Enter}, typed(SG), {Enter}, typed(t), {Enter},
                   typed(v), {Enter}});
}

std::vector<std::string> water(const std::string& t, const std::string& v) {
    return script({typed("water"), {Enter}, typed(t), {Enter}, typed(v), {Enter}});
}

// The job header, the material, No to the options, the dialog, P on the key screen and a key
// on the end screen.
std::vector<std::string> run_keys(const std::string& material, const std::vector<std::string>& dialog,
                                  const std::vector<std::string>& header = job_header()) {
    return script({header, typed(material), {Enter, "N"}, dialog, {"P", "k"}});
}

// The RESIN worked example: 1225 cP, SG 0.96, 185 °F, 3.5 ft/s on stainless steel.
std::vector<std::string> resin() { return run_keys("2", own_liquid("RESIN", "1225", ".96", "185", "3.5")); }

// A body row of the dialog box (columns 4 to 76) holding these texts at these columns.
std::string body_row(std::initializer_list<std::pair<int, std::string>> texts) {
    std::string row(73, ' ');
    for (const auto& [column, text] : texts) row.replace(static_cast<std::size_t>(column - 4), text.size(), text);
    return row;
}

// A prompt where print_centred puts it: the first text, a blank and the second text.
std::pair<int, std::string> centred(const std::string& first, const std::string& second = "") {
    const std::string text = first + " " + second;
    return {(81 - static_cast<int>(text.size())) / 2, text};
}

// The program runs on a record of the test's own, fresh at every SetUp.
using KeldaponTest = TableProgramTest<Keldapon, run_liquid_table>;

// The selection screen as drawn; the selections refused are in the dialogs' refusal table.
TEST_F(KeldaponTest, MaterialSelectionAsDrawn) {
    const auto keys = script({job_header(), typed("4"), {Enter}});
    headless_start(keys);
    const std::size_t first = job_header().size();
    Headless.before_key[first] = [] {
        EXPECT_EQ(cell_at(2, 3).ch, 0xC9) << "a box of width 75 from column 3";
        EXPECT_EQ(cell_at(23, 77).ch, 0xBC);
        EXPECT_EQ(text_at(3, 15, 50), "P I P I N G   M A T E R I A L   S E L E C T I O N ");
        EXPECT_EQ(colour_at(3, 15), (Colour{14, 0}));
        EXPECT_EQ(text_at(22, 28, 23), "Enter Your Selection : ");
        EXPECT_EQ(colour_at(22, 28), (Colour{14, 0}));
        EXPECT_EQ(text_at(19, 10, 61), std::string(MenuHint) + " ");
        EXPECT_EQ(colour_at(19, 10), (Colour{11, 1})) << "the hint stands in the body";
        EXPECT_EQ(text_at(7, 15, 53), "WHICH OF THE FOLLOWING PIPING MATERIAL WILL BE USED ?");
        EXPECT_EQ(text_at(8, 19, 42), "(You are only selecting ROUGHNESS FACTOR) ");
        const char* materials[] = {" 1. Carbon Steel",
                                   " 2. Stainless Steel",
                                   " 3. Galvanized",
                                   " 4. Brass-Plastic-Lead or Transite",
                                   " 5. Cast Iron - No Lining",
                                   " 6. Cast Iron - Bituminous Lining",
                                   " 7. Cast Iron - Asphalt Dipped",
                                   " 8. Cast Iron - Cement Lined"};
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(text_at(10 + k, 25, 34), (materials[k] + std::string(34, ' ')).substr(0, 34)) << k;
            EXPECT_EQ(colour_at(10 + k, 26), (Colour{11, 1})) << k;
        }
        EXPECT_EQ(cell_at(22, 51).ch, 22) << "the empty selection, marked";
        EXPECT_EQ(colour_at(22, 51), (Colour{30, 0}));
        EXPECT_EQ(colour_at(22, 52), (Colour{14, 0}));
    };
    EXPECT_THROW(run_program(run_record, Keldapon, run_liquid_table), ScriptExhausted) << "the options wait";
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(text_at(6, 17, 11), "I N S I D E");
    EXPECT_EQ(Headless.clock_seconds, 1.0) << "a second's pause after the selection";
    EXPECT_EQ(field(LiquidTableQuantities.material), "4");
    EXPECT_EQ(run_record.pipe.spec_name, "Brass-Plastic-Lea");
    EXPECT_EQ(run_record.pipe.Roughness, 0.000005f);
    EXPECT_EQ(run_record.pipe.roughness_text, ".000005");
    EXPECT_EQ(run_record.pipe.FluidKind, Fluid::Liquid);
}

// The selection is rounded, halves to the even number. Entries that a two-cell field cannot
// take typed are offered as the field's last text. The selections that do not come to 1 to 8
// are in the dialogs' refusal table.
TEST_F(KeldaponTest, SelectionIsRoundedToTheEvenNumber) {
    const struct {
        const char* text;
        int material;
    } cases[] = {
        {"1.5", 2}, {"2.5", 2}, {"8.5", 8}, {"7.6", 8}, {"1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        field(LiquidTableQuantities.material) = c.text;
        EXPECT_FALSE(run(script({job_header(), {Enter}})));
        EXPECT_EQ(text_at(6, 17, 11), "I N S I D E");
        EXPECT_EQ(run_record.pipe.spec_name, MaterialTable[c.material - 1].name.substr(0, 17));
        EXPECT_EQ(run_record.pipe.Roughness, MaterialTable[c.material - 1].roughness);
    }
}

// The prompts run down the box as the answers call for them: every body row of the dialog
// as it stands when the key screen waits.
TEST_F(KeldaponTest, DialogRowsForEachKindOfAnswer) {
    const std::string viscosity = "Enter VISCOSITY, at PROCESS TEMPERATURE, in CPS, of";
    const std::string gravity = "Enter SPECIFIC GRAVITY, at PROCESS TEMPERATURE, of";
    const std::string velocity = "Enter the MAXIMUM ALLOWABLE VELOCITY in FEET PER SECOND";
    const std::string name = "Enter the NAME of your LIQUID.";
    const std::string question = "Does it have WATER CHARACTERISTICS (Y/N)?";
    const struct {
        const char* title;
        std::vector<std::string> keys;
        std::vector<std::pair<int, std::string>> rows;  // body row and its text
        const char* water_answer;
    } cases[] = {
        {"own viscosity and gravity",
         own_liquid("Resin", "1225", ".96", "185", "3.5"),
         {{5, body_row({centred(name)})},
          {6, body_row({{28, "Resin"}})},
          {8, body_row({centred(question)})},
          {9, body_row({{35, "N"}})},
          {11, body_row({centred(viscosity, "RESIN")})},
          {12, body_row({{35, "1225"}})},
          {14, body_row({centred(gravity, "RESIN")})},
          {15, body_row({{35, ".96"}})},
          {17, body_row({centred("Enter the TEMPERATURE of RESIN", "in DEGREES F.")})},
          {18, body_row({{35, "185"}})},
          {20, body_row({centred(velocity)})},
          {21, body_row({{35, "3.5"}})}},
         "N"},
        {"water by name, in small letters",
         water("185", "10"),
         {{6, body_row({{28, "water"}})},
          {8, body_row({centred("Enter the TEMPERATURE of WATER", "in DEGREES F.")})},
          {9, body_row({{35, "185"}})},
          {11, body_row({centred(velocity)})},
          {12, body_row({{35, "10"}})},
          {14, body_row({})}},
         "Y"},
        {"H2O by name",
         script({typed("h2o"), {Enter}, typed("185"), {Enter}, typed("10"), {Enter}}),
         {{8, body_row({centred("Enter the TEMPERATURE of H2O", "in DEGREES F.")})},
          {11, body_row({centred(velocity)})}},
         "Y"},
        {"a leading blank is not water",
         script({typed(" WATER"), {Enter, "y", Enter}, typed("185"), {Enter}, typed("10"), {Enter}}),
         {{8, body_row({centred(question)})},
          {9, body_row({{35, "Y"}})},
          {11, body_row({centred("Enter the TEMPERATURE of  WATER", "in DEGREES F.")})},
          {14, body_row({centred(velocity)})},
          {17, body_row({})}},
         "Y"},
        {"YN takes the water tables",
         script({typed("BRINE"), {Enter}, typed("yn"), typed("185"), {Enter}, typed("10"), {Enter}}),
         {{9, body_row({{35, "YN"}})},
          {11, body_row({centred("Enter the TEMPERATURE of BRINE", "in DEGREES F.")})},
          {14, body_row({centred(velocity)})}},
         "YN"},
        {"an empty answer takes the water tables",
         script({typed("BRINE"), {Enter, Enter}, typed("185"), {Enter}, typed("10"), {Enter}}),
         {{9, body_row({})}, {11, body_row({centred("Enter the TEMPERATURE of BRINE", "in DEGREES F.")})}},
         ""},
        {"answers not within YN are asked again",
         script({typed("OIL"), {Enter}, typed("NY"), typed("X"), {Enter}, typed("n"), {Enter}, typed("5"), {Enter},
                 typed(".9"), {Enter}, typed("60"), {Enter}, typed("7"), {Enter}}),
         {{9, body_row({{35, "N"}})}, {11, body_row({centred(viscosity, "OIL")})}},
         "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        SetUp();
        EXPECT_FALSE(run(script({job_header(), {"1", Enter, "N"}, c.keys})));
        EXPECT_EQ(text_at(2, 20, 40), "T E C H N I C A L   D A T A   E N T R Y ");
        EXPECT_EQ(text_at(23, 11, 57), std::string(PrintHint)) << "the key screen waits";
        for (const auto& [row, text] : c.rows) {
            EXPECT_EQ(text_at(row, 4, 73), text) << row;
            EXPECT_EQ(colour_at(row, 40), (Colour{11, 1})) << row;
        }
        EXPECT_EQ(field(LiquidTableQuantities.water_characteristics), c.water_answer);
    }
}

// With the water tables a temperature within 40 to 700 °F clears the message that one outside
// them left below the field (the dialogs' refusal table has those). Other liquids are not bound.
TEST_F(KeldaponTest, WaterTemperatureWithinTheTablesClearsTheirMessage) {
    std::vector<std::string> keys =
        script({job_header(), {"1", Enter, "N"}, typed("water"), {Enter}, typed("39.9"), {Enter}});
    const std::size_t asked_again = keys.size();
    keys = script({keys, typed("40"), {Enter}});
    const std::size_t velocity = keys.size();
    headless_start(keys);
    Headless.before_key[asked_again] = [] {
        EXPECT_NE(text_at(10, 4, 73), std::string(73, ' ')) << "the range told";
    };
    Headless.before_key[velocity] = [] {
        EXPECT_EQ(text_at(10, 4, 73), std::string(73, ' ')) << "cleared";
        EXPECT_EQ(colour_at(10, 40), (Colour{11, 1}));
        EXPECT_EQ(text_at(9, 35, 8), "40      ");
        EXPECT_EQ(colour_at(12, 35), (Colour{31, 4})) << "the velocity is asked";
    };
    EXPECT_THROW(run_program(run_record, Keldapon, run_liquid_table), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(HeadlessPrinter.writes, 0);

    // A liquid of its own is not held to the water tables.
    SetUp();
    const auto own = script({job_header(), {"1", Enter, "N"}, typed("OIL"), {Enter, "N", Enter}, typed("5"),
                             {Enter}, typed(".9"), {Enter}, typed("-50"), {Enter}});
    EXPECT_FALSE(run(own));
    EXPECT_EQ(Headless.keys_read, own.size());
    EXPECT_EQ(text_at(18, 35, 8), "-50     ");
    EXPECT_EQ(text_at(19, 4, 73), std::string(73, ' ')) << "no message";
    EXPECT_EQ(colour_at(21, 35), (Colour{31, 4})) << "the velocity is asked";
}

// Each field offers the entry last accepted in it, in the run's record: a second run takes
// Enter for the job header, the material and every field of the liquid, and prints the same
// table; a water name's "Y" is kept as the answer, which the next liquid is offered.
TEST_F(KeldaponTest, FieldsOfferThePreviousRunsEntries) {
    const std::vector<std::string> again = {Enter, Enter, Enter, Enter, "N", Enter, Enter, Enter, Enter, Enter,
                                            Enter, "P", "k"};
    EXPECT_TRUE(run(resin()));
    const std::string first = report();
    reset_printer();
    EXPECT_TRUE(run(again));
    EXPECT_EQ(report(), first);

    reset_printer();
    EXPECT_TRUE(run(run_keys("1", water("185", "10"), {Enter, Enter, Enter})));
    EXPECT_EQ(field(LiquidTableQuantities.water_characteristics), "Y");
    EXPECT_FALSE(run(script({{Enter, Enter, Enter, Enter, "N"}, typed("BRINE"), {Enter}})));
    EXPECT_EQ(text_at(9, 35, 2), "Y ") << "the answer the water name set";
}

// The dialog stays; the hint, with its tone, is drawn again for every key until P. Nothing is
// printed before P, which counts in either case.
TEST_F(KeldaponTest, KeyScreenWaitsForP) {
    std::vector<std::string> keys = resin();
    keys.insert(keys.end() - 2, {"x", F2});
    keys[keys.size() - 2] = "p";
    const std::size_t p = keys.size() - 2;
    headless_start(keys);
    Headless.before_key[p] = [] {
        EXPECT_EQ(text_at(23, 5, 71), std::string(6, ' ') + std::string(PrintHint) + std::string(8, ' '));
        const struct {
            int column;
            Colour colour;
        } cells[] = {{5, {14, 0}},  {11, {11, 0}}, {12, {11, 0}}, {13, {14, 0}}, {37, {14, 0}}, {38, {11, 0}},
                     {39, {14, 0}}, {50, {11, 0}}, {52, {11, 0}}, {53, {14, 0}}, {75, {14, 0}}};
        for (const auto& cell : cells) EXPECT_EQ(colour_at(23, cell.column), cell.colour) << cell.column;
        EXPECT_EQ(text_at(20, 4, 73), body_row({centred("Enter the MAXIMUM ALLOWABLE VELOCITY in FEET PER SECOND")}))
            << "the dialog stays";
        EXPECT_EQ(HeadlessPrinter.writes, 0);
    };
    run_program(run_record, Keldapon, run_liquid_table);
    EXPECT_EQ(Headless.keys_read, keys.size());
    // The tone before "x" and before F2; F2 switched the sound off for the third.
    const std::vector<Tone> tone = parse_tones("T255o4a32e16");
    int plays = 0;
    for (std::size_t k = 0; k + 1 < Headless.tones.size(); ++k)
        if (Headless.tones[k].frequency == tone[0].frequency && Headless.tones[k + 1].frequency == tone[1].frequency)
            ++plays;
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(MemoryPrinter.finished.size(), 1u);
    switch_sound_on();
}

// F1 on the key screen is the way back to the menu without printing; the menu empties
// FluidKind, so the next program asks the pipe spec name and roughness again.
TEST_F(KeldaponTest, F1OnTheKeyScreenReturnsToTheMenu) {
    DataFolder data;
    data.write_standard_files();
    std::vector<std::string> keys = script({{"x", "x", "x", "3"}, resin()});
    keys.resize(keys.size() - 2);
    const std::size_t f1 = keys.size();
    keys.push_back(F1);
    headless_start(keys);
    Headless.before_key[f1] = [this] { EXPECT_EQ(run_record.pipe.FluidKind, Fluid::Liquid); };
    EXPECT_THROW(run_shell(run_record), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(text_at(13, 28, 23), "3 - K E L D A P O N - C") << "the main menu";
    EXPECT_EQ(run_record.pipe.FluidKind, Fluid::Any);
    EXPECT_EQ(HeadlessPrinter.writes, 0);
    EXPECT_TRUE(MemoryPrinter.finished.empty() && MemoryPrinter.abandoned.empty());
    EXPECT_EQ(RunningTrap, &Tavlor.trap);
}

// RESIN: 78 rows, 40 on page 1 and 38 under a second header, the first 5 GPM in the 3/4 in.
// pipe (laminar), the last 10,000 GPM in the 36 in. pipe; 15,000 GPM ends the table.
TEST_F(KeldaponTest, ResinReport) {
    headless_start(resin());
    Headless.before_key[Headless.keys.size() - 1] = [] {
        EXPECT_EQ(cell_at(7, 6).ch, 0xC9) << "a box of width 69 from column 6";
        EXPECT_EQ(text_at(11, 8, 64), " My data sets go no larger than 42 INCH pipe. Table is complete ");
        EXPECT_EQ(colour_at(11, 8), (Colour{11, 1}));
        EXPECT_EQ(MemoryPrinter.finished.size(), 1u) << "the report is closed before the key";
    };
    run_program(run_record, Keldapon, run_liquid_table);
    EXPECT_EQ(report().substr(report().size() - 6), "\f\r\n\f\r\n");

    const PrintedTable table = printed();
    const std::string wide(78, '+'), narrow(50, '+');
    expect_page_headers(table, {
        " " + wide,
        printed_line({{8, "The software used for these results was <KELDAPON>, Version 3.00"}}),
        printed_line({{4, std::string(ReportCreditText)}}),
        " " + wide,
        printed_line({{7, "CLIENT - Acme Pulp"}, {48, " CONTRACT - 88-1042"}}),
        printed_line({{25, "SYSTEM DESCRIPTION - RESIN FEED"}}),
        "",
        printed_line({{25, "TABLE BASED ON FOLLOWING CRITERIA" + std::string(20, ' ')}}),
        printed_line({{15, "PIPE = Stainless Steel      ABS ROUGHNESS = .000005"}}),
        printed_line({{15, "LIQUID = RESIN"}}),
        printed_line({{15, "LIQUID CHARACTERISTICS AT TEMPERATURE OF 185 DEG F"}}),
        printed_line({{15, "SPECIFIC GRAVITY = 0.96"}, {42, "VISCOSITY = 1225.00 CPS"}}),
        printed_line({{15, narrow}}),
        printed_line({{23, "MAXIMUM VELOCITY ALLOWED =  3.5 FPS"}}),
        printed_line({{15, narrow}}),
        "",
        printed_line({{24, "NOMINAL"}, {39, "INSIDE"}}),
        printed_line({{10, "FLOW RATE"}, {24, "DIAMETER"}, {38, "DIAMETER"}, {50, "FRICTION HEAD LOSS"}, {71, "VELOCITY"}}),
        printed_line({{12, "GPM"}, {26, "IN."}, {41, "IN."}, {54, "FT/ 100 FT"}, {73, "FPS"}}),
        printed_line({{10, std::string(69, '+')}}),
    });
    const TableRows t = table_rows(table, HeaderLines);
    ASSERT_EQ(t.per_page, (std::vector<std::size_t>{40, 38}));
    EXPECT_EQ(t.rows.front(), printed_line({{10, "    5"}, {26, "3/4"}, {39, " 0.824"}, {55, " 874.5"}, {72, " 3.0"}}));
    EXPECT_EQ(t.rows[39].substr(0, 14), printed_line({{10, " 1400"}})) << "row 40 ends page 1";
    EXPECT_EQ(t.rows.back(), printed_line({{10, "10000"}, {26, "36"}, {39, "35.250"}, {55, "   0.5"}, {72, " 3.3"}}));
}

// Water from its tables, the name printed as typed: at 185 °F all 80 flow rates, 40 to a
// page, and the 25,000 GPM end; at exactly 40 and 700 °F the tables' end values. The sizes
// follow from the velocity alone, the losses from the water's properties.
TEST_F(KeldaponTest, WaterReports) {
    const struct {
        const char* t;
        const char* gravity_and_viscosity;
        const char* first_loss;
        const char* last_loss;
    } cases[] = {
        {"185", "SPECIFIC GRAVITY = 0.97    VISCOSITY =    0.33 CPS", "  23.4", "   0.4"},
        {"40", "SPECIFIC GRAVITY = 1.00    VISCOSITY =    1.54 CPS", "  27.3", "   0.4"},
        {"700", "SPECIFIC GRAVITY = 0.44    VISCOSITY =    0.05 CPS", "  22.4", "   0.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        SetUp();
        headless_start(run_keys("1", water(c.t, "10"), {Enter, Enter, Enter}));
        Headless.before_key[Headless.keys.size() - 1] = [] {
            EXPECT_EQ(text_at(11, 9, 62), " My data sets go no higher than 25,000 GPM. Table is complete ");
        };
        run_program(run_record, Keldapon, run_liquid_table);
        const PrintedTable table = printed();
        ASSERT_EQ(table.pages.size(), 4u);
        const std::vector<std::string>& page = table.pages[0];
        EXPECT_EQ(page[6], printed_line({{7, "CLIENT - "}, {48, " CONTRACT - "}})) << "an empty client and contract";
        EXPECT_EQ(page[7], printed_line({{30, "SYSTEM DESCRIPTION - "}})) << "an empty description, centred";
        EXPECT_EQ(page[10], printed_line({{17, "PIPE = Carbon Steel      ABS ROUGHNESS = .00015"}}));
        EXPECT_EQ(page[11], printed_line({{15, "LIQUID = water"}}));
        EXPECT_EQ(page[12], printed_line({{15, "LIQUID CHARACTERISTICS AT TEMPERATURE OF " + std::string(c.t) + " DEG F"}}));
        EXPECT_EQ(page[13], printed_line({{15, c.gravity_and_viscosity}}));
        EXPECT_EQ(page[15], printed_line({{23, "MAXIMUM VELOCITY ALLOWED =  10 FPS"}}));
        const TableRows t = table_rows(table, HeaderLines);
        ASSERT_EQ(t.per_page, (std::vector<std::size_t>{40, 40}));
        EXPECT_EQ(t.rows.front(), printed_line({{10, "    5"}, {26, "1/2"}, {39, " 0.622"}, {55, c.first_loss}, {72, " 5.3"}}));
        EXPECT_EQ(t.rows.back(), printed_line({{10, "25000"}, {26, "36"}, {39, "35.250"}, {55, c.last_loss}, {72, " 8.2"}}));
    }
}

// A material name of 30 characters is printed whole although the pipe spec name holds 17 of it;
// a head loss beyond "####.#" is printed in full behind the overflow mark.
TEST_F(KeldaponTest, LongMaterialNameAndHeadLossOverflow) {
    EXPECT_TRUE(run(run_keys("4", own_liquid("tar", "50000", "1.2", "300", "3.5"))));
    const PrintedTable table = printed();
    EXPECT_EQ(run_record.pipe.spec_name, "Brass-Plastic-Lea");
    EXPECT_EQ(table.pages[0][10], printed_line({{7, "PIPE = Brass-Plastic-Lead or Transite      ABS ROUGHNESS = .000005"}}));
    EXPECT_EQ(table.pages[0][11], printed_line({{15, "LIQUID = tar"}}));
    EXPECT_EQ(table.pages[0][13], printed_line({{15, "SPECIFIC GRAVITY = 1.20"}, {42, "VISCOSITY = %50000.00 CPS"}}));
    const std::string first = table_rows(table, HeaderLines).rows.front();
    EXPECT_EQ(first.substr(0, 44), printed_line({{10, "    5"}, {26, "3/4"}, {39, " 0.824"}}));
    EXPECT_EQ(first.substr(54, 1), "%") << first;
    EXPECT_EQ(first.substr(71), " 3.0") << "the velocity keeps its column";
}

// A liquid name carried past its 24 cells by blanks typed inside it is held to them, so the
// prompts that repeat it stay centred on their rows and inside the box.
TEST_F(KeldaponTest, LiquidNameIsHeldToItsField) {
    // After a point only the cells behind it count, so this entry of 26 ends by itself.
    EXPECT_FALSE(run(script({job_header(), {"1", Enter, "N"}, typed("A." + std::string(21, 'B') + "  X"), {"N", Enter}})));
    const std::string held = "A." + std::string(21, 'B') + " ";
    EXPECT_EQ(field(LiquidTableQuantities.liquid), held);
    EXPECT_EQ(text_at(6, 28, 26), held + "  ") << "the field shows the name that was kept";
    const auto [column, prompt] = centred("Enter VISCOSITY, at PROCESS TEMPERATURE, in CPS, of", held);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(text_at(11, 2, 76), prompt);
}

// The printer fails twice in the middle of the table; the finished report is the undisturbed
// one.
TEST_F(KeldaponTest, PrinterFaultInTheMiddleOfTheTable) {
    expect_printer_fault_mended(resin(), DeviceIoError, 2, "PRINTER NOT AVAILABLE");
}

// A diameter of 0 typed on the line specification screen divides by zero in the first row:
// the value error box, then the program starts again with its job header. The diameters
// carry over (the pipe spec name is the material's, not the standard one), and the screen shows
// the roughness of the material chosen in the new run.
TEST_F(KeldaponTest, ValueErrorRestartsTheProgram) {
    const std::size_t restarted = start_into_value_error(
        script({job_header(), {"2", Enter, "Y"}, typed("0"), {Enter}, std::vector<std::string>(20, Enter), {"Y"},
                own_liquid("RESIN", "1225", ".96", "185", "3.5"), {"P"}}),
        DivisionByZero, {Enter, Enter, Enter, "5", Enter, "Y"});
    Headless.before_key[restarted] = [] {
        EXPECT_EQ(text_at(4, 16, 11), "C L I E N T")
            << "the start of a run, not the menu";
        EXPECT_EQ(KeyHintRow, 23);
    };
    EXPECT_THROW(run_program(run_record, Keldapon, run_liquid_table), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, restarted + 6);
    EXPECT_TRUE(MemoryPrinter.finished.empty());
    EXPECT_EQ(MemoryPrinter.abandoned.size(), 1u) << "the report cut short is kept as incomplete";
    EXPECT_EQ(text_at(2, 17, 47), "SPEC = Cast Iron - No Li      Roughness :.00085");
    EXPECT_EQ(text_at(7, 30, 6), "0.0   ") << "the diameter typed in the first run";
    EXPECT_EQ(run_record.pipe.Roughness, 0.00085f);
}

// The resin and water examples printed into a spool folder, one up to the largest size: the
// PDF beside the spool file ends with the chart of the rows, its titles, axes, allowed velocity
// and first and last sizes real text; with the charts off it has none, and the spool file is
// the same byte for byte.
TEST_F(KeldaponTest, PdfEndsWithTheChartOfTheTable) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        const char* charts;  // TAVLOR_CHARTS, or nullptr for unset
        std::vector<std::string> texts;  // besides those of every liquid table's chart
    };
    chart_check::TemporaryFolder folder;
    std::string spool;  // the resin's spool file's bytes
    for (const Case& c :
         {Case{"resin, to the largest size", resin(), nullptr,
               {"DESCRIPTION - RESIN FEED", "CLIENT - Acme Pulp", "ALLOWED VELOCITY 3.5 FPS", "3/4\"", "36\""}},
          Case{"charts off", resin(), "off", {}},
          Case{"water", run_keys("1", water("185", "10")), nullptr, {"ALLOWED VELOCITY 10 FPS", "1/2\"", "36\""}}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        const chart_check::SpooledPdf pdf =
            chart_check::spooled_pdf(folder.path / c.name, c.charts, [&] { return run(c.keys); });
        if (c.keys == resin()) chart_check::expect_same_spool(spool, pdf);
        std::vector<std::string> texts{"KELDAPON - LIQUID PRESSURE-DROP TABLE", "DATE - " + date_text(),
                                       "FLOW RATE (GPM)", "VELOCITY (FPS)", "FRICTION HEAD LOSS (FT/100 FT)"};
        texts.insert(texts.end(), c.texts.begin(), c.texts.end());
        chart_check::expect_pages(pdf, !c.charts, texts);
    }
}

}  // namespace
