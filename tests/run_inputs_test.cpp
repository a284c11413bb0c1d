// A run's inputs kept beside its report: each program's real run writes NAME.prn and NAME.csv,
// tavlor-calc makes the same report from the CSV byte for byte (and changes one value when an
// option says so), and the suite starts the program on the CSV with its fields offering it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "console/printer.h"
#include "console/settings.h"
#include "data_fixture.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/run.h"
#include "programs/keldapon_quantities.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_quantities.h"
#include "programs/kelfirne_run.h"
#include "programs/kelmosa1_quantities.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_quantities.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelsumo_quantities.h"
#include "programs/kelsumo_run.h"
#include "programs/kelviran_quantities.h"
#include "programs/kelviran_run.h"
#include "programs/run_inputs.h"
#include "scenario.h"
#include "shell/startup.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/headless.h"
#include "tests/support/suite_fixture.h"

using namespace tavlor;
using namespace scenario;
namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run of a program from its dialog to its printed report.
struct ProgramRun {
    const char* name;  // what the case shows
    const ProgramIdentity& program;
    ProgramEntry entry;
    std::vector<std::string> keys;
    SteamModel model = SteamModel::Classic;
};

const std::vector<std::string> Header = fields({"Acme Pulp, Mill 2", "88-1042", "MAIN \"A\" HEADER"});

// The line specification screen, changed: a spec name, a roughness and the 8 inch diameter.
const std::vector<std::string> ChangedLineSpec =
    script({{"Y"}, typed("MILL SPEC"), {Enter}, typed(".0002"), {Enter}, std::vector<std::string>(10, Enter),
            typed("8.329"), std::vector<std::string>(10, Enter), {"Y"}});

std::vector<ProgramRun> program_runs() {
    return {
        {"KELSUMO pre-sized", Kelsumo, run_steam_sizing,
         script({{"2", Enter}, Header, fields({"1350", "975", "600000", "1000", "10", "12.5"}), {"Y", Enter, "P"}})},
        {"KELSUMO sizing", Kelsumo, run_steam_sizing,
         script({{"1", Enter}, Header, fields({"1350", "975", "600000", "1000", "10", "1325"}), {"Y", Enter, "P"}})},
        {"KELSUMO on IAPWS-IF97", Kelsumo, run_steam_sizing,
         script({{"2", Enter}, Header, fields({"150", "450", "20000", "800", "8", "6.065"}), {"Y", Enter, "P"}}),
         SteamModel::If97},
        {"KELVIRAN", Kelviran, run_steam_table, script({{"N"}, Header, fields({"125", "345", ".75"}), {Enter, "k"}})},
        {"KELVIRAN with its line specification changed", Kelviran, run_steam_table,
         script({ChangedLineSpec, Header, fields({"125", "345", ".75"}), {Enter, "k"}})},
        {"KELDAPON", Keldapon, run_liquid_table,
         script({Header, {"2", Enter, "N"}, fields({"RESIN"}), {"N", Enter}, fields({"1225", ".96", "185", "3.5"}),
                 {"P", "k"}})},
        {"KELDAPON on water", Keldapon, run_liquid_table,
         script({Header, {"1", Enter, "N"}, fields({"WATER", "185", "10"}), {"P", "k"}})},
        {"KELMOSA1", Kelmosa1, run_stock_sizing,
         script({Header, {"7", Enter}, fields({"3485", "5", "9", "1.75"}), {"Y", Enter}})},
        {"KELMOSA1 on the user's own stock", Kelmosa1, run_stock_sizing,
         script({Header, {"1", "0", Enter}, fields({"1.1", "My Stock", "3485", "5", "9", "1.75"}), {"Y", Enter}})},
        {"KELMOSA2", Kelmosa2, run_stock_friction,
         script({Header, fields({"2", "1", "175", "500", "10.42", "5", "542"}), {"Y", Enter, "Y", Enter}})},
        {"KELFIRNE", Kelfirne, run_gas_table,
         script({{"N"}, Header, fields({"250", "60", ".75", ".011", ".7"}), {"P", "k"}})},
    };
}

ProgramRun run_named(std::string_view name) {
    for (const ProgramRun& run : program_runs())
        if (run.name == name) return run;
    throw std::logic_error("no run " + std::string(name));
}

class RunInputs : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        for (const char* file : {"SPEC1.DAT", "SPECSCRN.BSV"})
            data.write(file, read_file(fs::path(TAVLOR_DATA_DIR) / file));
        home = fs::current_path();
        fs::current_path(data.path());
        unsetenv("TAVLOR_PRINTER");
    }
    void TearDown() override {
        reset_printer();
        Headless = HeadlessState{};
        RunningTrap = &Tavlor.trap;
        fs::current_path(home);
        SuiteTest::TearDown();
    }
    // Runs the program from its dialog into printout/, as the menu runs it.
    void run_printing(const ProgramRun& run) {
        reset_printer();
        reset_process_state();
        load_message_list(true);
        headless_start(run.keys);
        HeadlessPrinter.real_spool = true;
        record = RunRecord{};
        record.steam_model = run.model;
        try {
            run_program_keeping_inputs(record, run.program, run.entry);
        } catch (const ScriptExhausted&) {
            ADD_FAILURE() << run.name << ": the script ran out after " << Headless.keys_read << " keys";
            throw;
        }
        ASSERT_EQ(Headless.keys_read, run.keys.size());
    }
    // The files printout/ holds with this extension.
    std::vector<fs::path> printed(const std::string& extension) const {
        std::vector<fs::path> found;
        if (fs::exists(data.path() / "printout"))
            for (const auto& entry : fs::directory_iterator(data.path() / "printout"))
                if (entry.path().extension() == extension) found.push_back(entry.path());
        return found;
    }
    void clear_printout() const { fs::remove_all(data.path() / "printout"); }
    // The report tavlor-calc makes from the inputs file, with more options.
    CalcRun calc_report(const fs::path& csv, std::vector<std::string> more = {}) const {
        std::vector<std::string> arguments = {std::string(inputs_calculation(*record.program)), "--cases",
                                              csv.string(), "--report", "--output",
                                              (data.path() / "again.prn").string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return run_calc(arguments);
    }
    DataFolder data;
    fs::path home;
    RunRecord record;
};

// The test that matters: the inputs beside a report make the same report again.
TEST_F(RunInputs, EveryProgramsReportIsMadeAgainFromItsInputs) {
    for (const ProgramRun& run : program_runs()) {
        SCOPED_TRACE(run.name);
        clear_printout();
        run_printing(run);
        const std::vector<fs::path> reports = printed(".prn"), inputs = printed(".csv");
        ASSERT_EQ(reports.size(), 1u);
        ASSERT_EQ(inputs.size(), 1u);
        EXPECT_EQ(inputs[0].stem(), reports[0].stem());
        const std::string csv = read_file(inputs[0]);
        EXPECT_TRUE(csv.starts_with("calculation,client,contract,description,date,")) << csv;
        const CalcRun again = calc_report(inputs[0]);
        ASSERT_EQ(again.status, 0) << again.err << "\n" << csv;
        EXPECT_EQ(read_file(data.path() / "again.prn"), read_file(reports[0])) << csv;
    }
}

TEST_F(RunInputs, AnOptionOnTheCommandLineChangesOneValue) {
    struct Case {
        const char* run;  // of program_runs()
        const Quantity& quantity;
        const char* given;  // its option's new text
    };
    const Case cases[] = {
        {"KELVIRAN", SteamTableQuantities.pressure, "130"},
        {"KELSUMO pre-sized", SteamLineQuantities.length, "1200"},
        {"KELMOSA2", StockFrictionQuantities.flow, "450"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        clear_printout();
        run_printing(run_named(c.run));
        const fs::path csv = printed(".csv").at(0);
        const std::string option = "--" + std::string(c.quantity.option);
        const CalcRun changed = calc_report(csv, {option, c.given});
        ASSERT_EQ(changed.status, 0) << changed.err;
        const std::string revised = read_file(data.path() / "again.prn");

        // The same as the run typed again with that one value changed.
        record.fields[&c.quantity] = c.given;
        const std::string csv_text = run_inputs_text(record);
        std::ofstream(data.path() / "typed.csv", std::ios::binary) << csv_text;
        const CalcRun typed_again = calc_report(data.path() / "typed.csv");
        ASSERT_EQ(typed_again.status, 0) << typed_again.err;
        EXPECT_EQ(revised, read_file(data.path() / "again.prn"));
        EXPECT_NE(revised, read_file(printed(".prn").at(0)));
    }
}

// A liquid with water characteristics takes its properties from the water tables: the
// viscosity and specific gravity its fields kept from another liquid are left out, which
// tavlor-calc would refuse.
TEST_F(RunInputs, OnlyTheFieldsTheRunUsedAreKept) {
    RunRecord run;
    run.program = &Keldapon;
    const LiquidTableQuantityTable& L = LiquidTableQuantities;
    run.fields = {{&L.material, "1"}, {&L.liquid, "WATER"},      {&L.water_characteristics, "Y"},
                  {&L.viscosity, "1225"}, {&L.specific_gravity, ".96"}, {&L.temperature, "150"},
                  {&L.max_velocity, "5"}};
    std::string text = run_inputs_text(run);
    EXPECT_EQ(text.substr(text.find('\n') + 1).find("1225"), std::string::npos) << text;

    // KELSUMO sizing a line keeps no inside diameter, a pre-sized line no minimum end pressure.
    const SteamLineQuantityTable& S = SteamLineQuantities;
    run.program = &Kelsumo;
    run.fields = {{&S.capability, "1"}, {&S.min_end_pressure, "100"}, {&S.inside_diameter, "6.065"}};
    text = run_inputs_text(run);
    EXPECT_NE(text.find(",100,"), std::string::npos) << text;
    EXPECT_EQ(text.find("6.065"), std::string::npos) << text;

    // Another user's stock is given no factor or name; the user's own is.
    const StockSizingQuantityTable& M = StockSizingQuantities;
    run.program = &Kelmosa1;
    run.fields = {{&M.stock, "7"}, {&M.stock_factor, "1.3"}, {&M.stock_name, "OWN PULP"}};
    EXPECT_EQ(run_inputs_text(run).find("OWN PULP"), std::string::npos);
    run.fields[&M.stock] = "10";
    EXPECT_NE(run_inputs_text(run).find(",1.3,OWN PULP,"), std::string::npos) << run_inputs_text(run);
}

// A report that stops short (here, on a full disk, its error box waiting for a key that never
// comes) keeps its .prn marked incomplete and no inputs; one sent to a file the user named
// keeps none either.
TEST_F(RunInputs, OnlyAFinishedSpoolFileGetsItsInputs) {
    const ProgramRun kelviran = run_named("KELVIRAN");
    clear_printout();
    reset_printer();
    reset_process_state();
    load_message_list(true);
    headless_start(kelviran.keys);
    HeadlessPrinter.real_spool = true;
    record = RunRecord{};
    {
        const FileSizeLimit limit(300);
        EXPECT_THROW(run_program_keeping_inputs(record, Kelviran, run_steam_table), ScriptExhausted);
        abandon_report();
    }
    ASSERT_EQ(printed(".prn").size(), 1u);
    EXPECT_NE(printed(".prn")[0].string().find(IncompleteMark), std::string::npos);
    EXPECT_TRUE(printed(".csv").empty());

    clear_printout();
    setenv("TAVLOR_PRINTER", (data.path() / "printer.txt").c_str(), 1);
    run_printing(kelviran);
    unsetenv("TAVLOR_PRINTER");
    EXPECT_FALSE(read_file(data.path() / "printer.txt").empty());
    EXPECT_FALSE(fs::exists(data.path() / "printer.csv"));
    EXPECT_FALSE(fs::exists(data.path() / "printout"));
}

// Inputs that cannot be kept (here, past the file-size limit, as is the PDF) are told on the
// printing row, after the PDF's message, each waiting for a key; the report stays.
TEST_F(RunInputs, InputsThatCannotBeKeptAreTold) {
    ProgramRun kelfirne = run_named("KELFIRNE");
    kelfirne.keys.insert(kelfirne.keys.end() - 1, {"x", "x"});
    clear_printout();
    reset_printer();
    reset_process_state();
    load_message_list(true);
    headless_start(kelfirne.keys);
    HeadlessPrinter.real_spool = true;
    HeadlessPrinter.file_size_limit_at_end = 100;
    std::string told, reason;
    Headless.before_key[kelfirne.keys.size() - 2] = [&] {
        told = screen_text(KeyHintRow);
        reason = screen_text(KeyHintRow + 1);
    };
    record = RunRecord{};
    run_program_keeping_inputs(record, Kelfirne, run_gas_table);
    lift_file_size_limit();
    EXPECT_EQ(Headless.keys_read, kelfirne.keys.size());
    EXPECT_NE(told.find("The report is printed, but its inputs could not be kept. Press any key"), std::string::npos)
        << told;
    EXPECT_NE(reason.find(".csv: "), std::string::npos) << reason;
    EXPECT_EQ(printed(".prn").size(), 1u);
    EXPECT_TRUE(printed(".csv").empty());
}

// tavlor-calc takes an inputs file as a cases file of its calculation, and no other.
TEST_F(RunInputs, TheCalculationColumnIsChecked) {
    std::ofstream(data.path() / "in.csv") << "calculation,pressure,temperature,max-drop\nsteam-table,125,345,.75\n";
    EXPECT_EQ(run_calc({"steam-table", "--cases", (data.path() / "in.csv").string()}).status, 0);
    const CalcRun other = run_calc({"gas-table", "--cases", (data.path() / "in.csv").string()});
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("case 1 (line 2) is a case of steam-table, not of gas-table"), std::string::npos)
        << other.err;
}

// The record a file gives for tavlor --inputs, and the files that are none.
TEST_F(RunInputs, AnInputsFileIsReadBackOrRefused) {
    const ProgramRun kelfirne = run_named("KELFIRNE");
    clear_printout();
    run_printing(kelfirne);
    const RunRecord back = run_from_inputs_file(printed(".csv").at(0).string(), SteamModel::Classic);
    EXPECT_EQ(back.program, &Kelfirne);
    EXPECT_EQ(back.job.client, "Acme Pulp, Mill 2");
    EXPECT_EQ(back.job.description, "MAIN \"A\" HEADER");
    EXPECT_EQ(back.fields, record.fields);

    const RunRecord steam = run_from_inputs_text(
        "calculation,steam-model,pressure\nsteam-line,if97,150\n", SteamModel::Classic);
    EXPECT_EQ(steam.steam_model, SteamModel::If97);
    EXPECT_EQ(steam.fields.at(&SteamLineQuantities.initial_pressure), "150");

    struct Refused {
        const char* text;
        const char* said;
    };
    const Refused refused[] = {
        {"", "it is empty"},
        {"pressure,temperature\n125,345\n", "no column \"calculation\""},
        {"calculation,pressure\nsteam-table,125\nsteam-table,130\n", "holds 2 records"},
        {"calculation,pressure\nsteam-table\n", "its record has 1 fields"},
        {"calculation\nwater-hammer\n", "its calculation \"water-hammer\" is none of steam-line"},
        {"calculation,liquid\nsteam-table,OIL\n", "the column \"liquid\" is not one of KELVIRAN's inputs"},
        {"calculation,steam-model\ngas-table,if97\n", "the column \"steam-model\" is not one of KELFIRNE's"},
        {"calculation,steam-model\nsteam-table,new\n", "neither classic nor if97"},
        {"calculation,pressure\nsteam-table,123456789012\n", "its pressure is longer than its field"},
        {"calculation,client\nsteam-table,\"a\x1b[2Jb\"\n", "not printable"},
        {"calculation,pressure,pressure\nsteam-table,1,2\n", "names the column \"pressure\" twice"},
        {"calculation,client\nsteam-table,\"open\n", "never closed"},
        {"calculation,client\nsteam-table,\"a\"b\n", "it has text after a closing quote on line 2"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.text);
        try {
            run_from_inputs_text(r.text, SteamModel::Classic);
            ADD_FAILURE() << "taken";
        } catch (const InputsRefused& e) {
            EXPECT_NE(e.message.find(r.said), std::string::npos) << e.message;
        }
    }
    try {
        run_from_inputs_file((data.path() / "none.csv").string(), SteamModel::Classic);
        ADD_FAILURE() << "taken";
    } catch (const InputsRefused& e) {
        EXPECT_NE(e.message.find("cannot be read"), std::string::npos) << e.message;
    }
}

// tavlor --inputs: the suite starts the program at its first screen, no title before it, each
// field offering the file's text as a second run from the menu offers what was typed; the
// menu follows the program.
TEST_F(RunInputs, TheSuiteStartsTheProgramOnTheFile) {
    data.write_standard_files();
    const RunRecord inputs = run_from_inputs_text(
        "calculation,client,contract,description,date,spec-name,roughness,id,pressure,temperature,max-drop\n"
        "steam-table,Acme Pulp,88-1042,MAIN HEADER,01-05-2027,,,,125,345,.75\n",
        SteamModel::Classic);
    std::vector<std::string> keys = script({{"N"}, std::vector<std::string>(3, Enter)});
    headless_start(keys);
    Headless.before_key[0] = [] {
        EXPECT_EQ(text_at(6, 17, 45), "I N S I D E   D I A M E T E R   O P T I O N S") << "KELVIRAN's first screen";
    };
    RunRecord shell_run;
    EXPECT_THROW(run_shell(shell_run, &inputs), ScriptExhausted);
    EXPECT_EQ(Headless.keys_read, keys.size());
    EXPECT_EQ(shell_run.program, &Kelviran);
    EXPECT_EQ(shell_run.job.client, "Acme Pulp");
    // The dialog's first field offers the file's pressure.
    EXPECT_EQ(text_at(9, 35, 3), "125");

    // F1 in the program returns to the menu.
    keys.push_back(F1);
    headless_start(keys);
    EXPECT_THROW(run_shell(shell_run, &inputs), ScriptExhausted);
    EXPECT_EQ(text_at(9, 28, 23), "1 - K E L S U M O   - A");
}

}  // namespace
