// tavlor-calc --report against the programs themselves: for the worked examples of all six
// programs, the report the command writes is byte for byte the one the interactive program
// prints for the same input, driven headless with keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_test_support.h"
#include "console/files.h"
#include "console/memory_printer.h"
#include "kit/error_trap.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_run.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelsumo_run.h"
#include "programs/kelviran_run.h"
#include "rules/format.h"
#include "scenario.h"
#include "tests/support/headless.h"

using namespace tavlor;
using namespace scenario;

namespace {

// One program's run: the keys of its interactive run and the command's arguments for the
// same input (the job header and the date are added to both).
struct SameInput {
    const char* name;
    ProgramEntry program;
    const ProgramIdentity* identity;
    std::vector<std::string> keys;  // after the job header where the program asks it first
    std::vector<std::string> arguments;
};

// Client, contract and description, in the order they are typed. The test body repeats the three
// texts as options, and the reports match only while both agree.
const std::vector<std::string> JobKeys = fields({"Acme Power", "C-1042", "MAIN LINE"});
// Pressure, temperature, flow, length and points, shared by both steam-line cases. Each then types
// its own last value: 12.5 for the inside diameter or 1325 for the lowest end pressure.
const std::vector<std::string> Line = fields({"1350", "975", "600000", "1000", "10"});

std::vector<SameInput> same_inputs() {
    // The line specification screen: the name, the roughness, the 6 inch diameter (entry 10).
    const auto spec = script({{"Y"}, fields({"MILL SPEC", ".0002"}), std::vector<std::string>(9, Enter),
                              fields({"6.1"}), std::vector<std::string>(11, Enter), {"Y"}});
    const std::vector<std::string> spec_args = {"--spec-name", "MILL SPEC", "--roughness", ".0002", "--id", "6=6.1"};
    return {
        {"KelsumoPreSized", run_steam_sizing, &tavlor::Kelsumo,
         script({typed("2"), {Enter}, JobKeys, Line, fields({"12.5"}), {"Y", Enter, "P"}}),
         {"steam-line", "--pressure", "1350", "--temperature", "975", "--flow", "600000", "--length", "1000",
          "--points", "10", "--inside-diameter", "12.5"}},
        {"KelsumoSizing", run_steam_sizing, &tavlor::Kelsumo,
         script({typed("1"), {Enter}, JobKeys, Line, fields({"1325"}), {"Y", Enter, "P"}}),
         {"steam-line", "--pressure", "1350", "--temperature", "975", "--flow", "600000", "--length", "1000",
          "--points", "10", "--min-end-pressure", "1325"}},
        {"Kelviran", run_steam_table, &tavlor::Kelviran,
         script({{"N"}, JobKeys, fields({"125", "345", ".75"}), {Enter, "k"}}),
         {"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75"}},
        {"KelviranChangedSpec", run_steam_table, &tavlor::Kelviran,
         script({spec, JobKeys, fields({"125", "345", ".05"}), {Enter, "k"}}),
         [&] {
             std::vector<std::string> a = {"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".05"};
             a.insert(a.end(), spec_args.begin(), spec_args.end());
             return a;
         }()},
        {"KeldaponResin", run_liquid_table, &tavlor::Keldapon,
         script({JobKeys, fields({"2"}), {"N"}, fields({"RESIN"}), {"N", Enter}, fields({"1225", ".96", "185", "3.5"}),
                 {"P", "k"}}),
         {"liquid-table", "--material", "2", "--liquid", "RESIN", "--water-characteristics", "N", "--viscosity",
          "1225", "--specific-gravity", ".96", "--temperature", "185", "--max-velocity", "3.5"}},
        {"KeldaponWater", run_liquid_table, &tavlor::Keldapon,
         script({JobKeys, fields({"1"}), {"N"}, fields({"water", "185", "10"}), {"P", "k"}}),
         {"liquid-table", "--material", "1", "--liquid", "water", "--temperature", "185", "--max-velocity", "10"}},
        {"Kelfirne", run_gas_table, &tavlor::Kelfirne,
         script({{"N"}, JobKeys, fields({"250", "60", ".75", ".011", ".7"}), {"P", "k"}}),
         {"gas-table", "--pressure", "250", "--temperature", "60", "--specific-gravity", ".75", "--viscosity", ".011",
          "--max-drop", ".7"}},
        {"Kelmosa1", run_stock_sizing, &tavlor::Kelmosa1,
         script({JobKeys, {"7", Enter}, fields({"3485", "5", "9", "1.75"}), {"Y", Enter}}),
         {"stock-sizing", "--stock", "7", "--flow", "3485", "--consistency", "5", "--max-velocity", "9",
          "--min-velocity", "1.75"}},
        {"Kelmosa1UserStock", run_stock_sizing, &tavlor::Kelmosa1,
         script({JobKeys, {"1", "0", Enter}, fields({"1.1"}), {Del}, fields({"MY PULP"}), fields({"500", "3", "6", "1"}),
                 {"Y", Enter}}),
         {"stock-sizing", "--stock", "10", "--stock-factor", "1.1", "--stock-name", "MY PULP", "--flow", "500",
          "--consistency", "3", "--max-velocity", "6", "--min-velocity", "1"}},
        {"Kelmosa2", run_stock_friction, &tavlor::Kelmosa2,
         script({JobKeys, fields({"2", "1", "175", "500", "10.42", "5", "542"}), {"Y", Enter, "Y", Enter}}),
         {"stock-friction", "--stock", "2", "--material", "1", "--temperature", "175", "--flow", "500",
          "--inside-diameter", "10.42", "--consistency", "5", "--length", "542"}},
    };
}

class CalcReport : public ::testing::TestWithParam<SameInput> {
protected:
    void SetUp() override {
        saved_folders = DataFolders;
        DataFolders = {TAVLOR_DATA_DIR};
        reset_printer();
        reset_process_state();
    }
    void TearDown() override {
        DataFolders = saved_folders;
        reset_printer();
        RunningTrap = &Tavlor.trap;
    }
    std::vector<std::string> saved_folders;
    RunRecord run_record;
};

// The job header comes first in the stock and liquid programs, after the capability or the
// inside-diameter options in the others; the keys above hold it where it belongs.
TEST_P(CalcReport, IsTheSpoolFileOfTheInteractiveRun) {
    const SameInput& same = GetParam();
    headless_start(same.keys);
    try {
        run_program(run_record, *same.identity, same.program);
    } catch (const ScriptExhausted&) {
        FAIL() << "the interactive run asked for more keys";
    }
    ASSERT_EQ(MemoryPrinter.finished.size(), 1u);
    const std::string spooled = MemoryPrinter.finished.front();

    std::vector<std::string> arguments = same.arguments;
    arguments.insert(arguments.end(), {"--client", "Acme Power", "--contract", "C-1042", "--description",
                                       "MAIN LINE", "--date", date_text(), "--report"});
    const CalcRun calc = run_calc(arguments);
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_EQ(calc.err, "");
    EXPECT_EQ(calc.out, spooled);
    EXPECT_GT(spooled.size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CalcReport, ::testing::ValuesIn(same_inputs()),
                         [](const auto& info) { return std::string(info.param.name); });

// The date the command is given is the one printed, and the suite's own date is today's again
// once it has run: the next report without a date prints today's.
TEST(CalcReportDate, GivenDateIsPrintedAndNotKept) {
    const std::vector<std::string> friction = {"stock-friction", "--stock", "2", "--material", "1", "--temperature",
                                               "175", "--flow", "500", "--inside-diameter", "10.42", "--consistency",
                                               "5", "--length", "542", "--report"};
    const auto date_line = [](const std::string& date) { return "\r\n" + std::string(32, ' ') + date + "\r\n"; };
    std::vector<std::string> dated = friction;
    dated.insert(dated.end(), {"--date", "02-29-2028"});
    const CalcRun calc = run_calc(dated);
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_NE(calc.out.find(date_line("02-29-2028")), std::string::npos);

    const std::string today = date_text();
    const CalcRun next = run_calc(friction);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.out.find(date_line("02-29-2028")), std::string::npos);
    // A run across midnight prints the new day's date.
    EXPECT_TRUE(next.out.find(date_line(today)) != std::string::npos ||
                next.out.find(date_line(date_text())) != std::string::npos);
}

}  // namespace
