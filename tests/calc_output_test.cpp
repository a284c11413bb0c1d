// tavlor-calc and tavlor-pdf against hostile outputs and inputs: devices stay devices, links
// are written through and never planted on, failed writes fail and leave the file as it was,
// inputs that cannot be read are refused with a message, and no control byte of the user's
// reaches the terminal raw.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calc/results.h"
#include "calc_test_support.h"
#include "console/files.h"
#include "process_run.h"
#include "tests/support/no_unnamed_files.h"

using namespace tavlor;
using namespace scenario;
namespace fs = std::filesystem;

namespace {

const std::string Calc = (fs::path(TAVLOR_DATA_DIR).parent_path() / "tavlor-calc").string();
const std::string Pdf = TAVLOR_PDF_TOOL;
const std::vector<std::string> Properties{"steam-properties", "--pressure", "125", "--temperature", "345", "--csv"};

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// 100 to 1000 psig at 400 to 700 F, one record a case.
std::string property_cases(int count) {
    std::string text = "pressure,temperature\r\n";
    for (int k = 0; k < count; ++k)
        text += std::to_string(100 + k % 10 * 100) + "," + std::to_string(400 + k % 7 * 50) + "\r\n";
    return text;
}

class CalcOutput : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tavlor-calc-output-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        saved = DataFolders;
        DataFolders = {TAVLOR_DATA_DIR};
    }
    void TearDown() override {
        DataFolders = saved;
        fs::remove_all(folder);
    }
    // What the folder holds, names sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path spool() const {
        const fs::path prn = folder / "line.prn";
        const CalcRun report = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75",
                                         "--report", "--output", prn.string()});
        EXPECT_EQ(report.status, 0) << report.err;
        return prn;
    }
    fs::path folder;
    std::vector<std::string> saved;
};

// A device given as the output is written and stays the device it was, for both commands.
TEST_F(CalcOutput, ADeviceStaysADevice) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    const fs::path device = folder / "null";
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << std::strerror(errno);
    const auto still_device = [&] {
        struct stat status {};
        return ::lstat(device.c_str(), &status) == 0 && S_ISCHR(status.st_mode);
    };
    const CalcRun calc = run_calc(with(Properties, {"--output", device.string()}));
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_TRUE(still_device());
    const fs::path prn = spool();
    EXPECT_EQ(run_child(Pdf, {prn.string(), device.string()}, folder).status, 0);
    EXPECT_TRUE(still_device());
}

// Links planted at the names a run might take for its temporary are neither followed nor
// removed, and an unrelated file of such a name stays as it was.
TEST_F(CalcOutput, PlantedLinksAndFilesAreLeftAlone) {
    const fs::path victim = folder / "victim";
    write_file(victim, "precious");
    for (const char* name : {"out.csv.part", ".out.csv.part", "out.pdf.part", ".out.pdf.partial"})
        fs::create_symlink(victim, folder / name);
    write_file(folder / "out.csv.tmp", "mine");
    const std::vector<std::string> before = entries();
    const CalcRun calc = run_calc(with(Properties, {"--output", (folder / "out.csv").string()}));
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_EQ(parse_csv(read_file(folder / "out.csv")).size(), 2u);
    const fs::path prn = spool();
    ASSERT_EQ(run_child(Pdf, {prn.string(), (folder / "out.pdf").string()}, folder).status, 0);
    EXPECT_EQ(read_file(victim), "precious");
    EXPECT_EQ(read_file(folder / "out.csv.tmp"), "mine");
    std::vector<std::string> expected = with(before, {"line.prn", "out.csv", "out.pdf"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
    for (const char* name : {"out.csv.part", ".out.csv.part", "out.pdf.part", ".out.pdf.partial"})
        EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
}

// A link given as the output stays a link, and the file it names gets the output, whether it
// was there before or not.
TEST_F(CalcOutput, ALinkIsWrittenThrough) {
    fs::create_directories(folder / "kept");
    write_file(folder / "kept" / "old.csv", "earlier results");
    fs::create_symlink("kept/old.csv", folder / "to-old.csv");
    fs::create_symlink("kept/new.csv", folder / "to-new.csv");
    for (const char* link : {"to-old.csv", "to-new.csv"}) {
        const CalcRun calc = run_calc(with(Properties, {"--output", (folder / link).string()}));
        ASSERT_EQ(calc.status, 0) << link << ": " << calc.err;
        EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
    }
    EXPECT_EQ(read_file(folder / "kept" / "old.csv"), run_calc(Properties).out);
    EXPECT_EQ(read_file(folder / "kept" / "new.csv"), run_calc(Properties).out);
    const fs::path prn = spool();
    ASSERT_EQ(run_child(Pdf, {prn.string(), (folder / "to-old.csv").string()}, folder).status, 0);
    EXPECT_TRUE(fs::is_symlink(folder / "to-old.csv"));
    EXPECT_EQ(read_file(folder / "kept" / "old.csv").substr(0, 5), "%PDF-");
    // A link to the standard output, as /dev/stdout is, reaches the file the shell opened.
    fs::create_symlink("/proc/self/fd/1", folder / "stdout");
    const ChildRun to_stdout = run_child(Calc, with(Properties, {"--output", "stdout"}), folder,
                                         (folder / "shell.csv").string());
    EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
    EXPECT_EQ(read_file(folder / "shell.csv"), run_calc(Properties).out);
    EXPECT_TRUE(fs::is_symlink(folder / "stdout"));
    fs::create_symlink("loop-b", folder / "loop-a");
    fs::create_symlink("loop-a", folder / "loop-b");
    const CalcRun loop = run_calc(with(Properties, {"--output", (folder / "loop-a").string()}));
    EXPECT_EQ(loop.status, 1);
    EXPECT_TRUE(fs::is_symlink(folder / "loop-a"));
}

// An --output that is one of the files the run reads, by its name, a link or a hard link, is
// refused before that file is read, and every input stays as it was: the cases, the pipe
// specification file named or found in the data folders, and one a cases file names.
TEST_F(CalcOutput, AnOutputThatIsAnInputIsRefused) {
    const std::string spec = read_file(fs::path(TAVLOR_DATA_DIR) / "SPEC1.DAT");
    const std::vector<std::pair<std::string, std::string>> inputs{
        {"cases.csv", "pressure,temperature\r\n125,345\r\n"},
        {"spec.dat", spec},
        {"SPEC1.DAT", spec},
        {"lines.csv", "points,spec-file\r\n10,\r\n12,spec.dat\r\n"}};
    for (const auto& [name, bytes] : inputs) write_file(folder / name, bytes);
    fs::create_symlink("cases.csv", folder / "to-cases.csv");
    fs::create_hard_link(folder / "cases.csv", folder / "also-cases.csv");
    fs::create_hard_link(folder / "spec.dat", folder / "also-spec.dat");
    const std::vector<std::string> line{"steam-line", "--pressure", "1350", "--temperature", "975", "--flow", "600000",
                                        "--length", "1000", "--points", "10", "--min-end-pressure", "1325"};
    const struct {
        std::vector<std::string> arguments;
        std::string input;  // as the message names it
    } cases[] = {
        {{"steam-properties", "--cases", "cases.csv", "--csv", "--output", "cases.csv"}, "--cases \"cases.csv\""},
        {{"steam-properties", "--cases", "to-cases.csv", "--output", "also-cases.csv"}, "--cases \"to-cases.csv\""},
        {with(line, {"--spec-file", "spec.dat", "--report", "--output", "spec.dat"}), "--spec-file \"spec.dat\""},
        {with(line, {"--csv", "--output", "SPEC1.DAT"}), "the pipe specification file ./SPEC1.DAT"},
        {with(line, {"--cases", "lines.csv", "--csv", "--output", "also-spec.dat"}), "--spec-file \"spec.dat\""},
    };
    const std::vector<std::string> before = entries();
    for (const auto& c : cases) {
        const ChildRun run = run_child(Calc, c.arguments, folder);
        EXPECT_EQ(run.status, 2) << c.input << ": " << run.err;
        const std::string output = c.arguments.back();
        EXPECT_NE(run.err.find("--output: \"" + output + "\" is the same file as " + c.input +
                               ", which writing it would replace"),
                  std::string::npos)
            << run.err;
        for (const auto& [name, bytes] : inputs) EXPECT_EQ(read_file(folder / name), bytes) << name;
        EXPECT_EQ(entries(), before);
    }
    const ChildRun apart = run_child(Calc, with(line, {"--cases", "lines.csv", "--csv", "--output", "out.csv"}), folder);
    EXPECT_EQ(apart.status, 0) << apart.err;
    EXPECT_EQ(parse_csv(read_file(folder / "out.csv")).size(), 23u);
}

// Where the file system has no unnamed temporaries, a run stopped by a signal as it writes
// its report leaves neither the output nor its partial temporary.
TEST_F(CalcOutput, AStoppedRunLeavesNoTemporary) {
    std::string cases = "max-drop\r\n";
    for (int k = 0; k < 20000; ++k) cases += ".75\r\n";
    write_file(folder / "cases.csv", cases);
    const std::vector<std::string> before = entries();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_RDWR);
            if (quiet < 0 || ::chdir(folder.c_str()) != 0 || !refuse_unnamed_files()) ::_exit(120);
            ::dup2(quiet, 0), ::dup2(quiet, 1), ::dup2(quiet, 2);
            ::execl(Calc.c_str(), Calc.c_str(), "steam-table", "--pressure", "125", "--temperature", "345", "--cases",
                    "cases.csv", "--report", "--output", "out.prn", static_cast<char*>(nullptr));
            ::_exit(121);
        }
        ASSERT_GT(child, 0);
        // Stopped once its temporary holds part of the report, or after 20 s at most.
        bool partial = false;
        for (int wait = 0; !partial && wait < 2000; ++wait) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                std::error_code error;
                if (entry.path().filename().string().starts_with(".out.prn.") && fs::file_size(entry, error) > 0)
                    partial = true;
            }
            if (!partial) ::usleep(10000);
        }
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 120) GTEST_SKIP() << "no seccomp filter here";
        EXPECT_TRUE(partial) << "no partial temporary was seen";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(entries(), before) << signal;
    }
}

// A write that fails is a failure with the system's reason, and leaves the file as it was
// and nothing beside it: a full device, a file size limit midway, a folder as the output.
TEST_F(CalcOutput, AFailedWriteFailsAndKeepsTheFile) {
    write_file(folder / "cases.csv", property_cases(10000));
    write_file(folder / "out.csv", "earlier results");
    const std::vector<std::string> before = entries();
    const ChildRun limited = run_child(Calc, {"steam-properties", "--cases", "cases.csv", "--csv", "--output", "out.csv"},
                                       folder, "/dev/null", {RLIM_INFINITY, 64 * 1024});
    EXPECT_EQ(limited.status, 1) << limited.err;
    EXPECT_NE(limited.err.find(std::strerror(EFBIG)), std::string::npos) << limited.err;
    EXPECT_EQ(read_file(folder / "out.csv"), "earlier results");
    EXPECT_EQ(entries(), before);

    fs::create_directories(folder / "a-folder");
    struct Case {
        std::string output;
        int error;
    };
    std::vector<Case> cases{{(folder / "a-folder").string(), EISDIR}, {(folder / "no" / "x.csv").string(), ENOENT}};
    // A full device of the test's own: a command at fault would replace the node it is given.
    const fs::path full = folder / "full";
    if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0) cases.push_back({full.string(), ENOSPC});
    else if (::geteuid() != 0 && fs::exists("/dev/full")) cases.push_back({"/dev/full", ENOSPC});
    for (const Case& c : cases) {
        const CalcRun calc = run_calc(with(Properties, {"--output", c.output}));
        EXPECT_EQ(calc.status, 1) << c.output;
        EXPECT_NE(calc.err.find(std::strerror(c.error)), std::string::npos) << calc.err;
    }
    if (fs::exists(full)) {
        const ChildRun to_stdout = run_child(Calc, Properties, folder, full.string());
        EXPECT_EQ(to_stdout.status, 1);
        EXPECT_NE(to_stdout.err.find(std::strerror(ENOSPC)), std::string::npos) << to_stdout.err;
    }
    EXPECT_EQ(run_calc(with(Properties, {"--output", ""})).status, 2);
}

// Under a tight memory limit a large run to a file (120 MB of steam tables) is whole or
// absent, never cut short with status 0: the output is written as it is made, not held.
TEST_F(CalcOutput, ALargeRunUnderAMemoryLimitIsWholeOrAbsent) {
    if (SanitizedBuild) GTEST_SKIP() << "an address-space limit means nothing under the sanitizers";
    std::string cases = "pressure,temperature,max-drop\r\n";
    for (int k = 0; k < 10000; ++k)
        cases += std::to_string(50 + k % 20 * 25) + "," + std::to_string(400 + k % 9 * 40) + ",." + std::to_string(25 + k % 8 * 25) + "\r\n";
    write_file(folder / "cases.csv", cases);
    const ChildRun run = run_child(Calc, {"steam-table", "--cases", "cases.csv", "--csv", "--output", "out.csv"},
                                   folder, "/dev/null", {200u << 20, RLIM_INFINITY});
    if (run.status == 0) {
        const std::string out = read_file(folder / "out.csv");
        const std::size_t last = out.rfind("\r\n", out.size() - 3);
        ASSERT_NE(last, std::string::npos);
        EXPECT_EQ(out.substr(last + 2, 6), "10000,") << "the last line: " << out.substr(last + 2);
        EXPECT_TRUE(out.ends_with("\r\n"));
    } else {
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_FALSE(fs::exists(folder / "out.csv"));
    }
}

// Inputs that cannot be read: a message naming the file and why, and status 1 or 2; never
// a crash, for the cases file and for the spool file.
TEST_F(CalcOutput, UnreadableInputsAreRefused) {
    const ChildLimits tight{SanitizedBuild ? RLIM_INFINITY : 200u << 20, RLIM_INFINITY};
    struct Case {
        std::string input;
        std::string reason;
    };
    for (const Case& c : {Case{folder.string(), std::strerror(EISDIR)}, Case{"/proc/self/mem", std::strerror(EIO)},
                          Case{"/dev/zero", "longer than"}, Case{(folder / "none").string(), std::strerror(ENOENT)}}) {
        const ChildRun calc = run_child(Calc, {"steam-properties", "--cases", c.input}, folder, "/dev/null", tight);
        EXPECT_TRUE(calc.status == 1 || calc.status == 2) << c.input << ": " << calc.status;
        EXPECT_NE(calc.err.find(c.input), std::string::npos) << calc.err;
        EXPECT_NE(calc.err.find(c.reason), std::string::npos) << calc.err;
    }
    for (const Case& c : {Case{folder.string(), std::strerror(EISDIR)}, Case{"/dev/zero", "larger than any report"}}) {
        const ChildRun pdf = run_child(Pdf, {c.input, (folder / "out.pdf").string()}, folder, "/dev/null", tight);
        EXPECT_EQ(pdf.status, 1) << c.input << ": " << pdf.err;
        EXPECT_NE(pdf.err.find(c.reason), std::string::npos) << pdf.err;
        EXPECT_FALSE(fs::exists(folder / "out.pdf"));
    }
}

// Control bytes of values, cells, column names and file names are shown escaped in messages.
TEST_F(CalcOutput, ControlBytesInMessagesAreEscaped) {
    write_file(folder / "cells.csv", "pressure,temperature\r\n1\x1b[2J,345\r\n");
    write_file(folder / "columns.csv", "pres\x1bsure\r\n1\r\n");
    const std::vector<std::vector<std::string>> runs{
        {"steam-properties", "--pressure", "1\x1b[31m", "--temperature", "345"},
        {"steam-properties", "--cases", (folder / "cells.csv").string(), "--json"},
        {"steam-properties", "--cases", (folder / "columns.csv").string()},
        {"steam-properties", "--cases", (folder / "no\x1b]0;x\x07.csv").string()},
        {"steam-properties", "--colour\x9b" "31m"},
    };
    for (const auto& arguments : runs) {
        const CalcRun calc = run_calc(arguments);
        EXPECT_NE(calc.status, 0);
        const std::string all = calc.err + calc.out;
        EXPECT_EQ(all.find('\x1b'), std::string::npos) << all;
        EXPECT_EQ(all.find('\x9b'), std::string::npos) << all;
        EXPECT_NE(calc.err.find("\\x"), std::string::npos) << calc.err;
    }
    const ChildRun pdf = run_child(Pdf, {(folder / "no\x1b[2J.prn").string()}, folder);
    EXPECT_EQ(pdf.status, 1);
    EXPECT_EQ(pdf.err.find('\x1b'), std::string::npos) << pdf.err;
    EXPECT_NE(pdf.err.find("no\\x1b[2J.prn"), std::string::npos) << pdf.err;
}

// A cases file saved with a byte-order mark is read as without it.
TEST_F(CalcOutput, AByteOrderMarkIsPassedOver) {
    write_file(folder / "bom.csv", "\xEF\xBB\xBFpressure,temperature\r\n125,345\r\n");
    const CalcRun calc = run_calc({"steam-properties", "--cases", (folder / "bom.csv").string(), "--csv"});
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_EQ(calc.out, run_calc(Properties).out);
}

// A table without rows (every pipe far too small for the first flow) has every CSV line as
// long as its header.
TEST_F(CalcOutput, EveryCsvLineHasTheHeadersFields) {
    std::string tiny;
    for (const char* size : {"1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4", "6", "8", "10", "12", "14",
                             "16", "18", "20", "24", "30", "36", "42"})
        tiny += std::string(tiny.empty() ? "" : ";") + size + "=.01";
    const CalcRun calc = run_calc({"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", ".75",
                                   "--id", tiny, "--csv"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    const auto records = parse_csv(calc.out);
    ASSERT_EQ(records.size(), 2u) << calc.out;
    EXPECT_EQ(records[1].size(), records[0].size()) << calc.out;
    EXPECT_EQ(records[1].back(), "");
}

// The peak memory of a run of many cases is that of a run of few: cases are read, run and
// written one by one.
TEST_F(CalcOutput, MemoryStaysFlatHoweverManyCases) {
    if (SanitizedBuild) GTEST_SKIP() << "the sanitizers keep freed memory aside";
    write_file(folder / "few.csv", property_cases(100));
    write_file(folder / "many.csv", property_cases(100000));
    const ChildRun few = run_child(Calc, {"steam-properties", "--cases", "few.csv", "--csv"}, folder);
    const ChildRun many = run_child(Calc, {"steam-properties", "--cases", "many.csv", "--csv"}, folder);
    ASSERT_EQ(few.status, 0) << few.err;
    ASSERT_EQ(many.status, 0) << many.err;
    EXPECT_LE(many.peak_kib, few.peak_kib + 2048) << "100 cases: " << few.peak_kib << " KiB";
}

}  // namespace
