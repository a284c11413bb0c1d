// cairo, CUPS and ALSA are loaded only by the commands that use them, and a library that cannot
// be loaded is told where it is needed while the rest goes on. The commands run as a user runs
// them, the dynamic loader telling what it loads (LD_DEBUG=files), or with a stand-in for
// cairo or for the CUPS client library, which lacks their functions, found first along
// LD_LIBRARY_PATH.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/process_run.h"

using namespace scenario;
namespace fs = std::filesystem;

namespace {

const std::string Calc = (fs::path(TAVLOR_DATA_DIR).parent_path() / "tavlor-calc").string();
const std::string Pdf = TAVLOR_PDF_TOOL;
const std::vector<std::string> Csv{"steam-properties", "--pressure", "100", "--temperature", "500", "--csv"};
const std::vector<std::string> Report{"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75",
                                      "--date", "12-22-2026", "--report"};
// No scheduler answers here: a job for it gets as far as libcups and no further.
const std::string NoScheduler = "CUPS_SERVER=/nonexistent/cups.sock";
const std::vector<std::string> Libraries{"libcairo", "libfontconfig", "libcups", "libasound"};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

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

class LibraryModules : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tavlor-library-modules-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "R.prn", std::ios::binary) << "HELLO\r\n\x0c\r\n";
    }
    void TearDown() override { fs::remove_all(folder); }
    // Runs the program in the folder with these variables set besides the test's own.
    ChildRun run(const std::vector<std::string>& variables, const std::string& program,
                 const std::vector<std::string>& arguments, const std::string& out = "/dev/null") const {
        return run_child("/usr/bin/env", with(with(variables, {program}), arguments), folder, out);
    }

    fs::path folder;
};

TEST_F(LibraryModules, EachCommandLoadsTheLibrariesItUsesAndNoOthers) {
    struct Case {
        const char* name;
        std::vector<std::string> variables;
        std::string program;
        std::vector<std::string> arguments;
        std::set<std::string> libraries;
    };
    const std::vector<Case> cases{
        {"one case as CSV", {}, Calc, Csv, {}},
        {"a report", {}, Calc, Report, {}},
        {"a PDF", {}, Pdf, {"R.prn"}, {"libcairo", "libfontconfig"}},
        {"a PDF for a print queue", {NoScheduler}, Pdf, {"--print", "q", "R.prn"}, {"libcairo", "libfontconfig", "libcups"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun result = run(with(c.variables, {"LD_DEBUG=files"}), c.program, c.arguments);
        EXPECT_EQ(loaded(result.err), c.libraries);
    }
}

TEST_F(LibraryModules, ALibraryThatCannotBeLoadedIsToldWhereItIsNeededAndTheRestGoesOn) {
    const std::string standin_cairo = "LD_LIBRARY_PATH=" TAVLOR_STANDINS "/cairo";
    const std::string standin_cups = "LD_LIBRARY_PATH=" TAVLOR_STANDINS "/cups";
    const fs::path out = folder / "out", report = folder / "report.prn";
    ASSERT_EQ(run({}, Calc, Csv, out).status, 0);
    const std::string values = read_file(out);
    ASSERT_EQ(run({}, Calc, Report, report).status, 0);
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
        {"a report for a queue without cairo", standin_cairo, Calc, with(Report, {"--print", "q"}), 1,
         {"tavlor-calc: the report was not sent to q: its PDF could not be made: " + no_cairo}, printed, false},
        {"a report for a queue without CUPS", standin_cups, Calc, with(Report, {"--print", "q"}), 1,
         {"tavlor-calc: the report was not sent to q: " + no_cups, "undefined symbol: cups"}, printed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChildRun result = run({c.variable, NoScheduler}, c.program, c.arguments, out.string());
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
