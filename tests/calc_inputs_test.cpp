// tavlor-calc's input checks: every value a program's dialog asks again for is refused with
// status 2 and a message naming the option and what it takes; the values at the limits that
// the dialogs take are taken; arithmetic faults are status 1, never a printed non-number.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "console/files.h"
#include "data_fixture.h"
#include "engineering/spec_file.h"
#include "process_run.h"

using namespace scenario;
namespace fs = std::filesystem;

namespace {

// The worked examples' arguments; a case below replaces or adds one option.
const std::vector<std::string> SteamLine = {"steam-line", "--pressure", "1350", "--temperature", "975", "--flow",
                                            "600000", "--length", "1000", "--points", "10", "--inside-diameter",
                                            "12.5"};
// The same line as SteamLine, but with a required end pressure in place of the inside diameter. A
// run takes one of the two, so cases about the end pressure need this base.
const std::vector<std::string> SteamSizing = {"steam-line", "--pressure", "1350", "--temperature", "975", "--flow",
                                              "600000", "--length", "1000", "--points", "10",
                                              "--min-end-pressure", "1325"};
// Also the base for the options that are not about steam, such as --roughness, --spec-name,
// --client, --date and --id.
const std::vector<std::string> SteamTable = {"steam-table", "--pressure", "125", "--temperature", "345",
                                             "--max-drop", ".75"};
const std::vector<std::string> GasTable = {"gas-table", "--pressure", "250", "--temperature", "60",
                                           "--specific-gravity", ".75", "--viscosity", ".011", "--max-drop", ".7"};
// A liquid that is not water, so viscosity and specific gravity must both be given.
const std::vector<std::string> Resin = {"liquid-table", "--material", "2", "--liquid", "RESIN", "--viscosity",
                                        "1225", "--specific-gravity", ".96", "--temperature", "185",
                                        "--max-velocity", "3.5"};
// H2O gets its viscosity from the water tables, so this base leaves out both liquid properties,
// and its temperature is held to 40 to 700.
const std::vector<std::string> Water = {"liquid-table", "--material", "1", "--liquid", "H2O", "--temperature",
                                        "185", "--max-velocity", "10"};
// The band runs from 1.75 to 9; a case that moves one end must keep the maximum above the minimum
// unless that is what it tests.
const std::vector<std::string> StockSizing = {"stock-sizing", "--stock", "7", "--flow", "3485", "--consistency", "5",
                                              "--max-velocity", "9", "--min-velocity", "1.75"};
const std::vector<std::string> StockFriction = {"stock-friction", "--stock", "2", "--material", "1",
                                                "--temperature", "175", "--flow", "3485", "--inside-diameter",
                                                "10.42", "--consistency", "5", "--length", "542"};

// The arguments with one option set to a value (added when it is not there yet).
std::vector<std::string> with(std::vector<std::string> arguments, const std::string& option, const std::string& text) {
    // Starts at 1 to pass over the subcommand, and stops one short of the end so that there is a
    // value to replace after a match.
    for (std::size_t k = 1; k + 1 < arguments.size(); ++k)
        if (arguments[k] == option) {
            arguments[k + 1] = text;
            return arguments;
        }
    // An empty text is added as an argument of its own, not dropped. The case that gives --report
    // an empty text relies on this: the extra argument is what is "not expected".
    arguments.insert(arguments.end(), {option, text});
    return arguments;
}

// Points to one of the argument lists above instead of copying it, so a base must outlive the
// tests, as those constants do.
struct Refusal {
    const std::vector<std::string>* base;
    std::string option, text, accepted;  // accepted: what the message says the option takes
};

// GoogleTest finds this by the type of its argument and uses it to show a failing parameter, for
// example as "steam-line --pressure -1".
void PrintTo(const Refusal& r, std::ostream* out) { *out << (*r.base)[0] << " " << r.option << " " << r.text; }

class CalcRefuses : public ::testing::TestWithParam<Refusal> {};

// For the first row the message must contain: --pressure: "-1" is refused; it takes 0 to 3191.5.
// Only a part of the message is looked for, so a row whose accepted text is "a number" would also
// match a longer range that begins with those words.
TEST_P(CalcRefuses, WithStatusTwoAndTheRange) {
    const Refusal& r = GetParam();
    const CalcRun calc = run_calc(with(*r.base, r.option, r.text));
    EXPECT_EQ(calc.status, 2);
    EXPECT_EQ(calc.out, "");
    EXPECT_NE(calc.err.find(r.option + ": \"" + r.text + "\" is refused; it takes " + r.accepted), std::string::npos)
        << calc.err;
}

// Each row spoils one option of a base that is otherwise good, so the refusal can only come from
// that option. Many values lie just past a limit: 3191.6 against 3191.5, 20 characters against 19,
// or .0001500 with 8 characters against 7. 1e39 is a number but too large for a float, whose limit
// is about 3.4e38. For the stock number, stock-sizing refuses 0.6 and 10.4 although they would
// round to 1 and 10, while stock-friction takes 14.5 and refuses 14.6.
INSTANTIATE_TEST_SUITE_P(
    DialogChecks, CalcRefuses,
    ::testing::Values(
        Refusal{&SteamLine, "--pressure", "-1", "0 to 3191.5"}, Refusal{&SteamLine, "--pressure", "3191.6", "0 to 3191.5"},
        Refusal{&SteamLine, "--temperature", "0", "above 0, at most 1600"},
        Refusal{&SteamLine, "--temperature", "1600.1", "above 0, at most 1600"},
        Refusal{&SteamLine, "--flow", "0", "above 0"}, Refusal{&SteamLine, "--flow", "-5", "above 0"},
        Refusal{&SteamLine, "--length", "0", "above 0"}, Refusal{&SteamLine, "--points", "51", "1 to 50"},
        Refusal{&SteamLine, "--points", "0.4", "1 to 50"}, Refusal{&SteamLine, "--inside-diameter", "0", "above 0"},
        Refusal{&SteamSizing, "--min-end-pressure", "0", "any value but 0"},
        Refusal{&SteamTable, "--pressure", "-5", "0 or above"},
        Refusal{&SteamTable, "--temperature", "0", "any value but 0"},
        Refusal{&SteamTable, "--max-drop", "0", "any value but 0"}, Refusal{&SteamTable, "--pressure", "12abc", "a number"},
        Refusal{&SteamTable, "--pressure", "1e39", "a number within single precision"},
        Refusal{&SteamTable, "--roughness", "0", "an absolute roughness in feet other than 0"},
        Refusal{&SteamTable, "--roughness", ".0001500", "at most 7 characters"},
        Refusal{&SteamTable, "--spec-name", std::string(20, 'S'), "at most 19 characters"},
        Refusal{&SteamTable, "--client", std::string(33, 'C'), "at most 32 characters"},
        Refusal{&SteamTable, "--date", "02-29-2026", "a date of the calendar"},
        Refusal{&SteamTable, "--date", "2026-12-22", "a date as MM-DD-YYYY"},
        Refusal{&GasTable, "--pressure", "-1", "0 or above"}, Refusal{&GasTable, "--temperature", "0", "any value but 0"},
        Refusal{&GasTable, "--specific-gravity", "0", "any value but 0"},
        Refusal{&GasTable, "--viscosity", "0", "any value but 0"}, Refusal{&GasTable, "--max-drop", "0", "any value but 0"},
        Refusal{&Resin, "--material", "0", "a number from 1 to 8"}, Refusal{&Resin, "--material", "8.6", "a number from 1 to 8"},
        Refusal{&Resin, "--viscosity", "0", "any value but 0"}, Refusal{&Resin, "--specific-gravity", "0", "any value but 0"},
        Refusal{&Resin, "--temperature", "0", "any value but 0"}, Refusal{&Resin, "--max-velocity", "0", "any value but 0"},
        Refusal{&Resin, "--liquid", std::string(25, 'L'), "at most 24 characters"},
        // A command line answers Y or N; the dialog's two-cell field takes "YN" too.
        Refusal{&Resin, "--water-characteristics", "YN", "Y or N"},
        Refusal{&Resin, "--water-characteristics", "X", "Y or N"},
        Refusal{&Water, "--temperature", "39.9", "40 to 700"}, Refusal{&Water, "--temperature", "700.1", "40 to 700"},
        Refusal{&StockSizing, "--stock", "0.6", "a number from 1 to 10"},
        Refusal{&StockSizing, "--stock", "10.4", "a number from 1 to 10"},
        Refusal{&StockSizing, "--flow", "0", "any value but 0"},
        Refusal{&StockSizing, "--consistency", "1.9", "2 to 6 per cent"},
        Refusal{&StockSizing, "--consistency", "6.1", "2 to 6 per cent"},
        Refusal{&StockSizing, "--max-velocity", "0", "any value but 0"},
        Refusal{&StockSizing, "--min-velocity", "0", "any value but 0"},
        Refusal{&StockFriction, "--stock", "0.4", "a number from 1 to 14"},
        Refusal{&StockFriction, "--stock", "14.6", "a number from 1 to 14"},
        Refusal{&StockFriction, "--material", "3", "a number from 1 to 2"},
        Refusal{&StockFriction, "--temperature", "0", "any value but 0"},
        Refusal{&StockFriction, "--flow", "0", "any value but 0"},
        Refusal{&StockFriction, "--inside-diameter", "0", "any value but 0"},
        Refusal{&StockFriction, "--consistency", "0", "any value but 0"},
        Refusal{&StockFriction, "--length", "0", "any value but 0"}));

// Refusals that are not of one value: the message says what is wrong.
TEST(CalcRefusesUsage, WithStatusTwoAndTheReason) {
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {with(SteamLine, "--min-end-pressure", "1325"), "one of the two"},
        // The program takes these and then fails in its sizing, with the words of its error box.
        {with(SteamSizing, "--min-end-pressure", "1350"),
         "--min-end-pressure: \"1350\" is refused: You have entered a value which this program cannot handle (it "
         "takes a pressure below the initial pressure, 1350 psig)"},
        {with(SteamSizing, "--min-end-pressure", "2000"), "\"2000\" is refused: You have entered a value"},
        {{"steam-table", "--pressure", "125", "--temperature", "345"}, "--max-drop is required"},
        {with(StockSizing, "--min-velocity", "9"), "MAXIMUM VELOCITY must be greater than MINIMUM VELOCITY"},
        {with(StockSizing, "--stock-factor", "1.2"), "--stock-factor is not used here"},
        {with(Water, "--viscosity", "1"), "the water tables give the viscosity"},
        {with(Water, "--water-characteristics", "N"), "H2O has water characteristics"},
        {{"liquid-table", "--material", "1", "--liquid", "OIL", "--temperature", "100", "--max-velocity", "5"},
         "--viscosity is required"},
        {with(SteamTable, "--id", "5=5.0"), "there is no size \"5\""},
        {with(SteamTable, "--id", "6=100"), "two integer digits and three decimals"},
        {with(SteamTable, "--id", "6=6.0655"), "two integer digits and three decimals"},
        {with(SteamTable, "--report", ""), "unexpected argument \"\""},
        {{"steam-properties", "--pressure", "125", "--temperature", "345", "--report"},
         "unknown option --report: steam-properties has no printed report"},
        {{"steam-table", "--csv", "--json"}, "give one of --report, --csv and --json"},
        {{"no-such-thing"}, "unknown calculation no-such-thing"},
        {{}, "a calculation is required"},
        {with(SteamLine, "--spec-file", "/nonexistent/SPEC1.DAT"), "cannot be read"},
        // A file whose read fails is not parsed as the part of it that was read.
        {with(SteamLine, "--spec-file", "/"), "cannot be read: Is a directory"},
        {with(Resin, "--liquid", ""), "--liquid is required"},
    };
    for (const auto& c : cases) {
        const CalcRun calc = run_calc(c.arguments);
        EXPECT_EQ(calc.status, 2) << c.reason;
        EXPECT_NE(calc.err.find(c.reason), std::string::npos) << calc.err;
    }
}

// What the dialogs take at their limits is taken here too.
TEST(CalcTakes, TheDialogsLimits) {
    // Many of these are the near side of a limit whose far side is refused above: 3191.5 is taken
    // and 3191.6 is not, 700 is taken and 700.1 is not. An end pressure of -5 passes because only
    // 0 is refused there. Options that count or choose, such as --points and --stock, take
    // fractions like 2.5 and 2.4.
    const std::vector<std::vector<std::string>> taken = {
        with(SteamLine, "--pressure", "3191.5"), with(SteamLine, "--pressure", "0"),
        with(SteamLine, "--temperature", "1600"), with(SteamLine, "--points", "50"),
        with(SteamLine, "--points", "2.5"),        with(SteamSizing, "--min-end-pressure", "-5"),
        with(SteamTable, "--pressure", "0"),       with(Water, "--temperature", "40"),
        with(Water, "--temperature", "700"),       with(StockSizing, "--consistency", "2"),
        with(StockSizing, "--consistency", "6"),   with(StockFriction, "--stock", "14.5"),
        with(StockSizing, "--stock", "2.4"),       with(SteamTable, "--client", std::string(32, 'C')),
        // The dialog asks the name again only while it is empty: blanks are a name.
        with(Resin, "--liquid", "   "),            with(Resin, "--water-characteristics", "n"),
    };
    for (const auto& arguments : taken) {
        const CalcRun calc = run_calc(arguments);
        // Only the status is checked: these cases show that a value is let in, not what is
        // calculated from it.
        EXPECT_EQ(calc.status, 0) << calc.err;
    }
}

// --steam-model wins over TAVLOR_STEAM, which is read only without it: a setting that names
// no model stops only the runs that would use it, named with its control bytes escaped. Run
// as the command itself, which reads the setting once.
TEST(CalcSteamModel, TheOptionWinsOverTheSetting) {
    const std::string calc = (fs::path(TAVLOR_DATA_DIR).parent_path() / "tavlor-calc").string();
    const fs::path folder = fs::temp_directory_path();
    const auto plus = [](std::vector<std::string> arguments, std::initializer_list<std::string> more) {
        arguments.insert(arguments.end(), more);
        return arguments;
    };
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {plus(SteamTable, {"--steam-model", "classic", "--csv"}), 0},
        {plus(SteamLine, {"--steam-model", "if97", "--report"}), 0},
        {plus(with(SteamTable, "--temperature", "400"), {"--steam-model", "if97", "--json"}), 0},
        {GasTable, 0},
        {SteamTable, 2},
        {plus(SteamLine, {"--report"}), 2},
    };
    ::setenv("TAVLOR_STEAM", "gar\x1b[2Jbage", 1);
    for (const auto& c : cases) {
        const ChildRun run = run_child(calc, c.arguments, folder);
        EXPECT_EQ(run.status, c.status) << c.arguments[0] << ": " << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
        if (c.status == 2) {
            EXPECT_NE(run.err.find("TAVLOR_STEAM=gar\\x1b[2Jbage is no steam model"), std::string::npos) << run.err;
        }
    }
    ::unsetenv("TAVLOR_STEAM");
}

// SPEC1.DAT too long to be a pipe specification file is refused as the program refuses it, in
// the data folders and named by --spec-file alike.
TEST(CalcSpecFile, TooLongIsRefused) {
    const DataFolder data;
    // A good specification followed by as many blanks as the longest file may have, so the whole
    // is over the limit whatever that limit is, and its length is the only thing wrong with it.
    data.write("SPEC1.DAT", "MILL\r\n.00015\r\n\"12\",12.5\r\n" + std::string(tavlor::LongestSpecFile, ' '));
    // Setting --points to the 10 it already has changes nothing; without --spec-file the file is
    // taken from the data folder.
    const CalcRun folder = run_calc(with(SteamLine, "--points", "10"));
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("error 62"), std::string::npos) << folder.err;

    const std::string path = (data.path() / "SPEC1.DAT").string();
    const CalcRun named = run_calc(with(SteamLine, "--spec-file", path));
    // The same file gives status 2 here, since it was named in an option and so counts as a
    // refused input; found in the data folder it gave status 1 with error 62.
    EXPECT_EQ(named.status, 2);
    EXPECT_NE(named.err.find("is too long for a pipe specification file"), std::string::npos) << named.err;

    // The same text without the blanks is accepted both ways, which shows that the length alone
    // caused the refusals.
    data.write("SPEC1.DAT", "MILL\r\n.00015\r\n\"12\",12.5\r\n");
    EXPECT_EQ(run_calc(with(SteamLine, "--spec-file", path)).status, 0);
    EXPECT_EQ(run_calc(SteamLine).status, 0);
}

// A value the calculation cannot handle is a message and status 1, and nothing is printed for
// it; in a run of cases the other cases are still given.
TEST(CalcFaults, AreStatusOneWithoutANonNumber) {
    const CalcRun zero = run_calc(with(SteamTable, "--id", "1/2=0"));
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.out, "");
    EXPECT_NE(zero.err.find("a division by zero (error 11)"), std::string::npos) << zero.err;

    const CalcRun band = run_calc(with(StockSizing, "--min-velocity", "50"));
    EXPECT_EQ(band.status, 2) << "the band itself is refused";
    const CalcRun slow = run_calc(with(with(StockSizing, "--min-velocity", "400"), "--max-velocity", "500"));
    EXPECT_EQ(slow.status, 1);
    EXPECT_NE(slow.err.find("Your MINIMUM VELOCITY of 400 FPS cannot be satisfied with a 2"), std::string::npos)
        << slow.err;

    for (const char* format : {"--csv", "--json"}) {
        const CalcRun report = run_calc(with(with(SteamTable, "--id", "1/2=0"), format, ""));
        EXPECT_EQ(report.out.find("nan"), std::string::npos);
        EXPECT_EQ(report.out.find("inf"), std::string::npos);
    }
}

}  // namespace

namespace {

// The report date is a day of the calendar by the leap-year rules, the century ones included,
// and a text option takes printable characters only: DEL is refused as a control byte is.
TEST(CalcChecks, CalendarDatesAndPrintableTexts) {
    const struct {
        std::string option, text;
        bool taken;
    } cases[] = {
        {"--date", "02-29-2000", true},   // every 400 years a leap year
        {"--date", "02-29-1900", false},  // a century, not a leap year
        {"--date", "02-29-2100", false},
        {"--date", "02-29-2024", true},   // every 4 years
        {"--date", "02-29-2023", false},
        {"--client", "NORTH RIVER ~ CO.", true},
        {"--client", "NORTH RIVER\x7F", false},
        {"--description", "MAIN\x1FHEADER", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + " " + ::testing::PrintToString(c.text));
        std::vector<std::string> arguments = with(SteamTable, c.option, c.text);
        arguments.push_back("--report");
        const CalcRun calc = run_calc(arguments);
        if (c.taken) {
            EXPECT_EQ(calc.status, 0) << calc.err;
            EXPECT_NE(calc.out.find(c.text), std::string::npos) << "printed on the report";
        } else {
            EXPECT_EQ(calc.status, 2);
            EXPECT_EQ(calc.out, "");
            const std::string accepted =
                c.option == "--date" ? "a date of the calendar, as MM-DD-YYYY" : "printable ASCII characters only";
            EXPECT_NE(calc.err.find(c.option + ": \""), std::string::npos) << calc.err;
            EXPECT_NE(calc.err.find("\" is refused; it takes " + accepted), std::string::npos) << calc.err;
        }
    }
}

}  // namespace
