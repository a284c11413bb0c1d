// tavlor-calc --print and tavlor-pdf --print as a user runs them: each command a child process
// with a private TMPDIR. A fault at each write of the print path in turn ends in a whole job
// or in a message and status 1, never in a cut-short job taken with status 0; signals and bad
// TMPDIR values abort nothing and leave nothing behind; the memory stays flat however long the
// report; queue names and scheduler addresses are shown with their control bytes escaped.
// cairo, CUPS and ALSA are loaded only by the commands that use them (the dynamic loader
// tells what it loads, LD_DEBUG=files), and a stand-in for cairo or for the CUPS client
// library that lacks their functions, found first along LD_LIBRARY_PATH, is told where the
// library is needed while the rest goes on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cups_scheduler.h"
#include "tests/process_run.h"

using namespace scenario;
namespace fs = std::filesystem;

namespace {

const std::string Calc = (fs::path(TAVLOR_DATA_DIR).parent_path() / "tavlor-calc").string();
const std::string Pdf = TAVLOR_PDF_TOOL;
constexpr const char* Queue = "tavlor-test";
const std::vector<std::string> SteamTable{"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop",
                                          ".75", "--date", "12-22-2026", "--report"};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// A PDF without its creation time, the one thing in which two PDFs of one report differ.
std::string without_date(std::string pdf) {
    const std::size_t at = pdf.find("/CreationDate (");
    if (at != std::string::npos) pdf.erase(at, pdf.find(')', at) - at);
    return pdf;
}

// A port of 127.0.0.1 on which nothing listens: a connection to it is refused.
int refused_port() {
    int port = 0;
    const int s = bound_socket(port);
    if (s >= 0) ::close(s);
    return port;
}

const std::vector<std::string> Csv{"steam-properties", "--pressure", "100", "--temperature", "500", "--csv"};
// No scheduler answers here: a job for it gets as far as libcups and no further.
const std::string NoScheduler = "CUPS_SERVER=/nonexistent/cups.sock";
const std::vector<std::string> Libraries{"libcairo", "libfontconfig", "libcups", "libasound"};

// The libraries of the list that the dynamic loader says it loaded.
std::set<std::string> loaded(const std::string& loader_log) {
    std::set<std::string> found;
    std::istringstream lines(loader_log);
    for (std::string line; std::getline(lines, line);)
        for (const std::string& library : Libraries)
            if (line.find("file=" + library + ".so") != std::string::npos && line.find("generating link map") != std::string::npos)
                found.insert(library);
    return found;
}

// Each calculation that prints a report, with an input it takes.
const std::vector<std::vector<std::string>> Reports{
    {"steam-line", "--pressure", "1350", "--temperature", "975", "--flow", "600000", "--length", "1000", "--points",
     "10", "--min-end-pressure", "1325", "--report"},
    SteamTable,
    {"liquid-table", "--material", "1", "--liquid", "water", "--temperature", "185", "--max-velocity", "10", "--report"},
    {"gas-table", "--pressure", "250", "--temperature", "60", "--specific-gravity", ".75", "--viscosity", ".011",
     "--max-drop", ".7", "--report"},
    {"stock-sizing", "--stock", "7", "--flow", "3485", "--consistency", "5", "--max-velocity", "9", "--min-velocity",
     "1.75", "--report"},
    {"stock-friction", "--stock", "2", "--material", "1", "--temperature", "175", "--flow", "500", "--inside-diameter",
     "10.42", "--consistency", "5", "--length", "542", "--report"},
};

class CommandPrint : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tavlor-command-print-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        tmp = folder / "tmp";
        fs::create_directories(tmp);
    }
    void TearDown() override {
        scheduler.reset();
        fs::remove_all(folder);
    }
    // Runs the program in the folder with these variables set besides the test's own.
    ChildRun run(const std::vector<std::string>& variables, const std::string& program,
                 const std::vector<std::string>& arguments, const std::string& out = "/dev/null",
                 ChildLimits limits = {}) const {
        return run_child("/usr/bin/env", with(with(variables, {program}), arguments), folder, out, limits);
    }
    // Starts the program as run() does, without waiting for it, the signals a shell leaves
    // at their defaults set so; its process number.
    pid_t start(const std::vector<std::string>& variables, const std::string& program,
                const std::vector<std::string>& arguments) const {
        const std::vector<std::string> all = with(with({"/usr/bin/env"}, variables), with({program}, arguments));
        const pid_t child = ::fork();
        if (child == 0) {
            for (int s : {SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
            const int null = ::open("/dev/null", O_RDWR);
            if (::chdir(folder.c_str()) != 0 || null < 0) ::_exit(120);
            ::dup2(null, 0), ::dup2(null, 1), ::dup2(null, 2);
            std::vector<char*> argv;
            for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(122);
        }
        return child;
    }
    std::string tmpdir() const { return "TMPDIR=" + tmp.string(); }
    // The private scheduler with the test's queue, or why the test is skipped.
    std::string start_scheduler() {
        if (std::string why = PrivateScheduler::missing(); !why.empty()) return why;
        scheduler.emplace();
        EXPECT_TRUE(scheduler->running()) << scheduler->log();
        EXPECT_TRUE(scheduler->add_queue(Queue, printer.port())) << scheduler->log();
        return "";
    }

    fs::path folder, tmp;
    PrinterListener printer;
    std::optional<PrivateScheduler> scheduler;
};

// Where the report goes while its PDF goes to the queue: a file of its own, which the PDF is
// made from once it is finished, or standard output, of which a copy is kept as it is written.
struct Output {
    const char* name;
    std::vector<std::string> arguments;
};
void PrintTo(const Output& output, std::ostream* os) { *os << output.name; }

class CommandPrintOutput : public CommandPrint, public ::testing::WithParamInterface<Output> {};

// Every write the command makes fails once, in turn, until none is left: the report's own
// output, its copy, its PDF and the job's bytes to the scheduler. Each run either sends the
// whole report and says so with status 0, or says why not with status 1; the queue's printer
// gets a whole PDF for each run that said it sent one and nothing for the others.
TEST_P(CommandPrintOutput, AFaultAtEachWriteSendsTheWholeReportOrSaysWhy) {
    if (const std::string why = start_scheduler(); !why.empty()) GTEST_SKIP() << why;
    const std::vector<std::string> arguments = with(with(SteamTable, GetParam().arguments), {"--print", Queue});
    const fs::path report = folder / "report.prn", mark = folder / "failed";
    const ChildRun clean = run({tmpdir()}, Calc, arguments, report);
    ASSERT_EQ(clean.status, 0) << clean.err;
    std::vector<std::string> jobs = printer.jobs(1);
    ASSERT_EQ(jobs.size(), 1u) << scheduler->log();
    const std::string whole = without_date(jobs[0]), plain = read_file(report);
    std::vector<std::string> variables{tmpdir(), std::string("LD_PRELOAD=") + TAVLOR_WRITE_FAULTS,
                                       "TAVLOR_FAILED_MARK=" + mark.string()};
    if (SanitizedBuild) variables.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    std::size_t sent = 1;
    int faults = 0;
    for (int write = 1;; ++write) {
        ASSERT_LT(write, 500) << "the writes never end";
        fs::remove(mark);
        fs::remove(report);
        const ChildRun faulted = run(with(variables, {"TAVLOR_FAIL_WRITE=" + std::to_string(write)}), Calc, arguments, report);
        EXPECT_TRUE(fs::is_empty(tmp)) << "write " << write << " left a temporary behind";
        const bool took = faulted.err.find("tavlor-calc: the report went to tavlor-test as job ") == 0;
        if (faulted.status == 0) {
            EXPECT_TRUE(took) << "write " << write << ": " << faulted.err;
            EXPECT_EQ(read_file(report), plain) << "write " << write;
            ++sent;
        } else {
            EXPECT_EQ(faulted.status, 1) << "write " << write << ": " << faulted.err;
            EXPECT_TRUE(faulted.err.starts_with("tavlor-calc: ") && !took) << "write " << write << ": " << faulted.err;
        }
        if (!fs::exists(mark)) break;  // a run with no write left to fail
        ++faults;
    }
    EXPECT_GE(faults, 4) << "the report, its PDF and the job each take a write at least";
    jobs = printer.jobs(sent);
    jobs = printer.jobs(sent + 1, 1.5);  // and no more than that
    EXPECT_EQ(jobs.size(), sent) << scheduler->log();
    for (std::size_t k = 0; k < jobs.size(); ++k)
        EXPECT_TRUE(without_date(jobs[k]) == whole) << "job " << k + 1 << " is " << jobs[k].size() << " bytes, not the whole PDF";
}

// A command waiting for a scheduler that never answers, ended by a signal, ends as the
// signal ends it, and its temporary folder, with the report's PDF, goes with it.
TEST_P(CommandPrintOutput, ASignalWhileItWaitsLeavesNothing) {
    int port = 0;
    const int silent = bound_socket(port);  // takes connections and never answers
    ASSERT_GE(silent, 0);
    const std::vector<std::string> arguments = with(with(SteamTable, GetParam().arguments), {"--print", Queue});
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal_number));
        const pid_t child = start({tmpdir(), "CUPS_SERVER=127.0.0.1:" + std::to_string(port)}, Calc, arguments);
        ASSERT_GT(child, 0);
        bool made = false;
        for (int k = 0; k < 2000 && !made; ++k) {
            for (const auto& entry : fs::recursive_directory_iterator(tmp))
                made = made || entry.path().extension() == ".pdf";
            if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(made) << "the PDF was never made";
        ::kill(child, signal_number);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
        EXPECT_TRUE(fs::is_empty(tmp));
    }
    ::close(silent);
}

INSTANTIATE_TEST_SUITE_P(Outputs, CommandPrintOutput,
                         ::testing::Values(Output{"ToAFile", {"--output", "report.prn"}}, Output{"ToStandardOutput", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A TMPDIR that cannot hold the report's PDF is told, with status 1, by every calculation that
// prints a report; the report is written as ever. tavlor-pdf, which needs no temporary
// folder, prints as ever. An empty TMPDIR is taken as unset, as mktemp takes it.
TEST_F(CommandPrint, ABadTmpdirIsToldAndAbortsNothing) {
    const std::string file = (folder / "a-file").string();
    std::ofstream(file) << "not a folder";
    struct Bad {
        std::string tmpdir;
        int error;
    };
    const std::vector<Bad> bad{{"/nonexistent-tavlor-tmp", ENOENT}, {file, ENOTDIR}, {"relative/missing", ENOENT},
                               {"/" + std::string(5000, 'x'), ENAMETOOLONG}};
    const std::string refused = "CUPS_SERVER=127.0.0.1:" + std::to_string(refused_port());
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.tmpdir.substr(0, 40));
        for (const std::vector<std::string>& report : Reports) {
            SCOPED_TRACE(report[0]);
            fs::remove(folder / "out.prn");
            const ChildRun calc = run({"TMPDIR=" + b.tmpdir, refused}, Calc, with(report, {"--output", "out.prn", "--print", Queue}));
            EXPECT_EQ(calc.status, 1);
            EXPECT_EQ(calc.err.substr(0, calc.err.find('\n') + 1),
                      "tavlor-calc: no temporary folder for the report's PDF: TMPDIR=" + b.tmpdir + ": " +
                          std::strerror(b.error) + "\n");
            EXPECT_GT(fs::file_size(folder / "out.prn"), 0u) << "the report is written as ever";
        }
        const ChildRun pdf = run({"TMPDIR=" + b.tmpdir, refused}, Pdf, {"--print", Queue, "out.prn"});
        EXPECT_EQ(pdf.status, 1);
        EXPECT_NE(pdf.err.find("refused the connection"), std::string::npos) << pdf.err;
    }
    const ChildRun empty = run({"TMPDIR=", refused}, Calc, with(SteamTable, {"--print", Queue}));
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.err.find("refused the connection"), std::string::npos) << empty.err;
}

// The report's copy and its PDF are written and read a piece at a time: a report of 4,500
// pages takes the memory of one of a few pages.
TEST_F(CommandPrint, TheMemoryStaysFlatHoweverLongTheReport) {
    if (SanitizedBuild) GTEST_SKIP() << "the sanitizers keep freed memory aside";
    const auto cases = [&](const std::string& name, int count) {
        std::ofstream out(folder / name);
        out << "pressure,temperature,max-drop\r\n";
        for (int k = 0; k < count; ++k) out << 50 + k % 20 * 25 << "," << 400 + k % 9 * 40 << ",." << 25 + k % 8 * 25 << "\r\n";
    };
    cases("few.csv", 3);
    cases("many.csv", 1500);
    const std::vector<std::string> variables{tmpdir(), "CUPS_SERVER=127.0.0.1:" + std::to_string(refused_port())};
    const ChildRun few = run(variables, Calc, {"steam-table", "--cases", "few.csv", "--report", "--print", Queue});
    const ChildRun many = run(variables, Calc, {"steam-table", "--cases", "many.csv", "--report", "--print", Queue});
    for (const ChildRun* r : {&few, &many})  // the PDF was made: only the queue is missing
        EXPECT_NE(r->err.find("refused the connection"), std::string::npos) << r->err;
    EXPECT_LE(many.peak_kib, few.peak_kib + 4096) << "a few pages: " << few.peak_kib << " KiB";
    EXPECT_TRUE(fs::is_empty(tmp));
}

// A queue's name and the scheduler's address come from outside: both commands show their
// control bytes escaped.
TEST_F(CommandPrint, ControlBytesOfTheQueueAndTheSchedulerAreEscaped) {
    ASSERT_EQ(run({}, Calc, with(SteamTable, {"--output", "out.prn"})).status, 0);
    const std::string queue = "\x1b]0;x\x07\x1b[2J", socket = "/nonexistent/s\x1b[2J.sock";
    const std::string refused = "CUPS_SERVER=127.0.0.1:" + std::to_string(refused_port());
    struct Case {
        std::string variable, queue, shown;
    };
    for (const Case& c : {Case{refused, queue, "Print queue \\x1b]0;x\\x07\\x1b[2J did not take"},
                          Case{"CUPS_SERVER=" + socket, Queue, "there is no socket /nonexistent/s\\x1b[2J.sock"}}) {
        for (const auto& [program, arguments] :
             {std::pair{Calc, with(SteamTable, {"--print", c.queue})}, {Pdf, {"--print", c.queue, "out.prn"}}}) {
            const ChildRun r = run({tmpdir(), c.variable}, program, arguments);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_EQ(r.err.find_first_of("\x1b\x07"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
        }
    }
}

TEST_F(CommandPrint, EachCommandLoadsTheLibrariesItUsesAndNoOthers) {
    struct Case {
        const char* name;
        std::vector<std::string> variables;
        std::string program;
        std::vector<std::string> arguments;
        std::set<std::string> libraries;
    };
    const std::vector<Case> cases{
        {"one case as CSV", {}, Calc, Csv, {}},
        {"a report", {}, Calc, SteamTable, {}},
        {"a PDF", {}, Pdf, {"R.prn"}, {"libcairo", "libfontconfig"}},
        {"a PDF for a print queue", {NoScheduler}, Pdf, {"--print", "q", "R.prn"}, {"libcairo", "libfontconfig", "libcups"}},
    };
    std::ofstream(folder / "R.prn", std::ios::binary) << "HELLO\r\n\x0c\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun result = run(with(c.variables, {"LD_DEBUG=files", tmpdir()}), c.program, c.arguments);
        EXPECT_EQ(loaded(result.err), c.libraries);
    }
}

TEST_F(CommandPrint, ALibraryThatCannotBeLoadedIsToldWhereItIsNeededAndTheRestGoesOn) {
    const std::string standin_cairo = "LD_LIBRARY_PATH=" TAVLOR_STANDINS "/cairo";
    const std::string standin_cups = "LD_LIBRARY_PATH=" TAVLOR_STANDINS "/cups";
    std::ofstream(folder / "R.prn", std::ios::binary) << "HELLO\r\n\x0c\r\n";
    const fs::path out = folder / "out", report = folder / "report.prn";
    ASSERT_EQ(run({}, Calc, Csv, out).status, 0);
    const std::string values = read_file(out);
    ASSERT_EQ(run({}, Calc, SteamTable, report).status, 0);
    const std::string printed = read_file(report);
    fs::remove(report);
    struct Case {
        const char* name;
        std::string variable;
        std::string program;
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> told;  // texts the messages hold
        std::string output;             // what the command writes, when it writes it
        bool pdf;                       // R.pdf is made
    };
    const std::string no_cairo = "the PDF writer cannot be loaded: ", no_cups = "the print queue client (CUPS) cannot be loaded: ";
    const std::vector<Case> cases{
        {"a CSV without cairo", standin_cairo, Calc, Csv, 0, {}, values, false},
        {"a CSV without CUPS", standin_cups, Calc, Csv, 0, {}, values, false},
        {"a PDF without cairo", standin_cairo, Pdf, {"R.prn"}, 1, {"tavlor-pdf: " + no_cairo, "undefined symbol: cairo_"}, "", false},
        {"a PDF for a queue without CUPS", standin_cups, Pdf, {"--print", "q", "R.prn"}, 1,
         {"tavlor-pdf: R.pdf was not sent to q: " + no_cups, "undefined symbol: cups"}, "", true},
        {"a report for a queue without cairo", standin_cairo, Calc, with(SteamTable, {"--print", "q"}), 1,
         {"tavlor-calc: the report was not sent to q: its PDF could not be made: " + no_cairo}, printed, false},
        {"a report for a queue without CUPS", standin_cups, Calc, with(SteamTable, {"--print", "q"}), 1,
         {"tavlor-calc: the report was not sent to q: " + no_cups, "undefined symbol: cups"}, printed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun result = run({c.variable, NoScheduler, tmpdir()}, c.program, c.arguments, out.string());
        EXPECT_EQ(result.status, c.status) << result.err;
        for (const std::string& text : c.told) EXPECT_NE(result.err.find(text), std::string::npos) << result.err;
        if (c.told.empty()) {
            EXPECT_EQ(result.err, "");
        }
        if (!c.output.empty()) {
            EXPECT_EQ(read_file(out), c.output);
        }
        EXPECT_EQ(fs::exists(folder / "R.pdf"), c.pdf);
        fs::remove(folder / "R.pdf");
    }
}

}  // namespace
