// tavlor-calc's command line as engineers script it: a mistake named as typed, with the
// nearest valid name and the help that tells more, in two lines; options in the order given,
// the last of a repeated value taken; - for standard output; a text that fits the terminal it
// is shown on; a report kept off a terminal, and sent to the queue alone when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "calc/text_table.h"
#include "cups_scheduler.h"

using namespace tavlor;
using namespace scenario;

namespace {

const std::vector<std::string> SteamTable = {"steam-table", "--pressure", "125", "--temperature", "345",
                                             "--max-drop", ".75"};
const std::vector<std::string> SteamLine = {"steam-line", "--pressure", "1350", "--temperature", "975", "--flow",
                                            "600000", "--length", "1000", "--points", "10", "--min-end-pressure",
                                            "1325"};

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

CalcRun run_on(const std::vector<std::string>& arguments, const CommandOutputs& outputs) {
    std::ostringstream out, err;
    const int status = run_tavlor_calc(arguments, out, err, outputs);
    return {status, out.str(), err.str()};
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A usage error is one line naming what is wrong, as typed, and one that points to the help.
TEST(CalcCommandLine, AMistakeIsNamedWithTheHelpThatTellsMore) {
    const std::string top = "Try 'tavlor-calc --help' for the calculations.\n";
    const std::string table = "Try 'tavlor-calc steam-table --help' for its options.\n";
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"steam-tabel"}, "tavlor-calc: unknown calculation steam-tabel; did you mean steam-table?\n" + top},
        {{"Steam-Line", "--help"}, "tavlor-calc: unknown calculation Steam-Line; did you mean steam-line?\n" + top},
        {{"stock"}, "tavlor-calc: unknown calculation stock; did you mean stock-sizing or stock-friction?\n" + top},
        {{"--bogus"}, "tavlor-calc: unknown option --bogus\n" + top},
        {{"--verison"}, "tavlor-calc: unknown option --verison; did you mean --version?\n" + top},
        {{"--pressure", "125"}, "tavlor-calc: --pressure goes after a calculation: tavlor-calc CALCULATION --pressure ...\n" + top},
        {{}, "tavlor-calc: a calculation is required\n" + top},
        {{"--help", "steam-table"}, "tavlor-calc: unexpected argument steam-table after --help\n" + top},
        {{"steam-table", "--pres", "125"}, "tavlor-calc: steam-table: unknown option --pres; did you mean --pressure?\n" + table},
        {{"steam-table", "--temprature=345"},
         "tavlor-calc: steam-table: unknown option --temprature; did you mean --temperature?\n" + table},
        {{"steam-table", "--flow", "5"}, "tavlor-calc: steam-table: unknown option --flow\n" + table},
        {{"steam-table", "-p", "5"}, "tavlor-calc: steam-table: unknown option -p\n" + table},
        {with(SteamTable, {"125"}),
         "tavlor-calc: steam-table: unexpected argument 125; every value follows the option it is for\n" + table},
        {{"steam-table", "--pressure"}, "tavlor-calc: steam-table: --pressure needs a value: PSIG\n" + table},
        {{"steam-table", "--pressure", "--temperature", "345"},
         "tavlor-calc: steam-table: --pressure needs a value: PSIG\n" + table},
        {with(SteamTable, {"--csv=yes"}), "tavlor-calc: steam-table: --csv takes no value\n" + table},
        {with(SteamTable, {"--csv", "--json"}), "tavlor-calc: steam-table: give one of --report, --csv and --json\n" + table},
        {with(SteamTable, {"--output", ""}), "tavlor-calc: steam-table: --output: an empty file name\n" + table},
        {with(SteamTable, {"--cases="}), "tavlor-calc: steam-table: --cases: an empty file name\n" + table},
        {with(SteamTable, {"--columns", " , "}), "tavlor-calc: steam-table: --columns: no column named\n" + table},
        {with(SteamTable, {"--columns", "flow_lb_per_h", "--csv"}),
         "tavlor-calc: steam-table: --columns chooses the columns of the text table; CSV and JSON hold them all\n" + table},
        {with(SteamTable, {"--print", "q"}), "tavlor-calc: steam-table: --print sends the report: give --report too\n" + table},
        // A value the case's checks refuse says what it takes, with no pointer.
        {{"steam-table", "--pressure", "125", "--temperature", "345"}, "tavlor-calc: steam-table: --max-drop is required\n"},
        {with(SteamLine, {"--columns", "segment,end_presure_psig"}),
         "tavlor-calc: steam-line: --columns: steam-line has no column end_presure_psig; did you mean "
         "end_pressure_psig?\nTry 'tavlor-calc steam-line --help' for its options.\n"},
    };
    for (const auto& c : cases) {
        const CalcRun calc = run_calc(c.arguments);
        EXPECT_EQ(calc.status, 2) << c.err;
        EXPECT_EQ(calc.out, "");
        EXPECT_EQ(calc.err, c.err);
    }
}

// Options are read in the order given: a value given again is the last one, --id gathers, a
// value may follow its option after =, and --output - is standard output.
TEST(CalcCommandLine, OptionsInTheOrderGiven) {
    const CalcRun plain = run_calc(with(SteamTable, {"--csv"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::vector<std::vector<std::string>> alike = {
        {"steam-table", "--pressure", "150", "--temperature", "345", "--max-drop", ".75", "--pressure", "125", "--csv"},
        {"steam-table", "--pressure=125", "--temperature=345", "--max-drop=.75", "--csv"},
        with(SteamTable, {"--output", "table.csv", "--csv", "--output", "-"}),
    };
    for (const auto& arguments : alike) {
        const CalcRun calc = run_calc(arguments);
        EXPECT_EQ(calc.status, 0) << calc.err;
        EXPECT_EQ(calc.out, plain.out);
    }
    const CalcRun gathered = run_calc(with(SteamTable, {"--id", "6=6.1", "--id", "8=7.9", "--csv"}));
    const CalcRun joined = run_calc(with(SteamTable, {"--id", "6=6.1;8=7.9", "--csv"}));
    ASSERT_EQ(gathered.status, 0) << gathered.err;
    EXPECT_EQ(gathered.out, joined.out);
    EXPECT_NE(gathered.out, plain.out);
    // A text that begins with -- is given after =.
    const CalcRun client = run_calc(with(SteamTable, {"--client=--ACME--", "--report"}));
    ASSERT_EQ(client.status, 0) << client.err;
    EXPECT_NE(client.out.find("CLIENT - --ACME--"), std::string::npos);
}

TEST(CalcCommandLine, HelpAndVersionAnswerAtOnce) {
    const CalcRun version = run_calc({"-V"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tavlor-calc 3.00\n");
    EXPECT_EQ(run_calc({"steam-line", "--pres", "5", "--help"}).status, 2) << "an earlier mistake is told first";
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"steam-line", "--pressure", "5", "--help"}, {"gas-table", "-h"}}) {
        const CalcRun help = run_calc(arguments);
        EXPECT_EQ(help.status, 0) << arguments[0];
        EXPECT_EQ(help.err, "");
        EXPECT_TRUE(help.out.starts_with("Usage: tavlor-calc ")) << help.out;
        for (const std::string& line : lines_of(help.out)) EXPECT_LE(line.size(), 80u) << line;
    }
    // Each calculation's help lists its own options, and the run's it takes.
    const std::string gas = run_calc({"gas-table", "--help"}).out;
    EXPECT_NE(gas.find("  --id SIZE=INCHES"), std::string::npos) << gas;
    EXPECT_EQ(gas.find("--steam-model"), std::string::npos) << gas;
    EXPECT_EQ(run_calc({"friction-factor", "--help"}).out.find("--report"), std::string::npos);
}

// The table shows the columns that fit the terminal, from the first, and names the others;
// --columns chooses them and their order. Without a terminal the text is 80 columns wide.
TEST(CalcText, FitsTheTerminal) {
    const std::vector<std::string> all = {"segment", "start_ft", "end_ft", "start_pressure_psig",
                                          "pressure_loss_psi", "end_pressure_psig"};
    const struct {
        CommandOutputs outputs;
        std::size_t width;
        std::vector<std::string> columns, extra;
        std::size_t shown;  // of `all`, or of the columns asked for
    } cases[] = {
        {{true, 60}, 60, {}, {}, 4},
        {{}, 80, {}, {}, 5},
        {{true, 240}, 240, {}, {}, 12},
        {{true, 10}, 10, {}, {}, 1},
        {{true, 60}, 60, {"end_pressure_psig", "segment"}, {"--columns", "end_pressure_psig, segment"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const CalcRun calc = run_on(with(SteamLine, c.extra), c.outputs);
        ASSERT_EQ(calc.status, 0) << calc.err;
        const std::vector<std::string> lines = lines_of(calc.out);
        // Below the width of a value's line, only the table's first column stands.
        if (c.width >= 40) {
            for (const std::string& line : lines) EXPECT_LE(line.size(), c.width) << line;
        }
        const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("segment") != std::string::npos && l.find("segments") == std::string::npos;
        });
        ASSERT_NE(heading, lines.end()) << calc.out;
        std::istringstream words(*heading);
        std::vector<std::string> shown{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        const std::vector<std::string>& asked = c.columns.empty() ? all : c.columns;
        EXPECT_EQ(shown.size(), c.shown) << *heading;
        for (std::size_t k = 0; k < std::min(shown.size(), asked.size()); ++k) EXPECT_EQ(shown[k], asked[k]);
        const std::size_t hidden = calc.out.find("Not shown,");
        EXPECT_EQ(hidden != std::string::npos, c.shown < (c.columns.empty() ? 12u : c.columns.size()));
        if (hidden != std::string::npos) {
            EXPECT_NE(calc.out.find("end_viscosity_cp", hidden), std::string::npos) << "the last column is named";
            EXPECT_NE(calc.out.find("--columns", hidden), std::string::npos);
        }
    }
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } refused[] = {
        {with(SteamLine, {"--columns", "segment,end_presure_psig"}),
         "--columns: steam-line has no column end_presure_psig; did you mean end_pressure_psig?"},
        {with(SteamLine, {"--columns", "segment,segment"}), "--columns: the column segment is named twice"},
        {{"steam-properties", "--pressure", "125", "--temperature", "400", "--columns", "x"},
         "--columns: steam-properties gives no table"},
    };
    for (const auto& r : refused) {
        const CalcRun calc = run_calc(r.arguments);
        EXPECT_EQ(calc.status, 2);
        EXPECT_EQ(calc.out, "");
        EXPECT_NE(calc.err.find(r.err), std::string::npos) << calc.err;
    }
}

TEST(CalcText, WrapsAtBlanks) {
    EXPECT_EQ(wrapped("a bb ccc dddd", 8, 2), "a bb ccc\n  dddd\n");
    EXPECT_EQ(wrapped("unbreakable-word x", 6, 0), "unbreakable-word\nx\n");
    EXPECT_EQ(wrapped("a  b", 80, 0, 70), "a b\n");
    EXPECT_EQ(wrapped("note: one two", 9, 6, 0), "note: one\n      two\n");
}

// --report to a terminal is refused, naming what to do instead; with --print the report goes
// to the queue alone.
TEST(CalcReport, IsKeptOffATerminal) {
    const CalcRun refused = run_on(with(SteamTable, {"--report"}), {true, 80});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    for (const char* named : {"--output", "pipe", "--print"})
        EXPECT_NE(refused.err.find(named), std::string::npos) << refused.err;
    const CalcRun file = run_on(with(SteamTable, {"--report", "--output", "/dev/null"}), {true, 80});
    EXPECT_EQ(file.status, 0) << file.err;

    if (std::string why = PrivateScheduler::missing(); !why.empty()) GTEST_SKIP() << why;
    PrinterListener printer;
    PrivateScheduler scheduler;
    ASSERT_TRUE(scheduler.running()) << scheduler.log();
    ASSERT_TRUE(scheduler.add_queue("tavlor-alone", printer.port())) << scheduler.log();
    const CalcRun alone = run_on(with(SteamTable, {"--report", "--print", "tavlor-alone"}), {true, 80});
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_EQ(alone.out, "");
    EXPECT_EQ(alone.err, "tavlor-calc: the report went to tavlor-alone as job 1\n");
    // Standard output as --output names it, not a terminal, gets the report and the queue its PDF.
    const CalcRun named = run_calc(with(SteamTable, {"--report", "--print", "tavlor-alone", "--output", "-"}));
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, run_calc(with(SteamTable, {"--report"})).out);
    EXPECT_EQ(named.err, "tavlor-calc: the report went to tavlor-alone as job 2\n");
    const std::vector<std::string> jobs = printer.jobs(2);
    ASSERT_EQ(jobs.size(), 2u);
    for (const std::string& job : jobs) EXPECT_TRUE(job.starts_with("%PDF-"));
}

}  // namespace
