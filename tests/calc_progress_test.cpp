// A long tavlor-calc run of cases: its progress line on a terminal's standard error (and none
// in a pipe or when quiet), the cases counted where the file can be, and its warnings and
// refusals named by case and line, those past the first five alike counted at the end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "calc/progress.h"
#include "console/csv_reader.h"
#include "calc_test_support.h"

using namespace tavlor;
using namespace scenario;
namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;
const std::string Calc = (fs::path(TAVLOR_DATA_DIR).parent_path() / "tavlor-calc").string();

// What a terminal shows on its last line once these bytes have been written to it.
std::string last_line_shown(const std::string& bytes) {
    std::string line;
    std::size_t column = 0;
    for (char c : bytes) {
        if (c == '\r') column = 0;
        else if (c == '\n') line.clear(), column = 0;
        else if (column < line.size()) line[column++] = c;
        else line += c, ++column;
    }
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

TEST(CalcProgress, ALineAfterASecondTenTimesASecondAtMost) {
    const Progress::Clock::time_point start = Progress::Clock::now();
    std::ostringstream err;
    int counted = 0;
    Progress progress(err, true, 80, [&] { return ++counted, std::optional<std::size_t>(10000); }, start);
    for (int k = 0; k < 3000; ++k) progress.case_done();
    progress.look(start + 900ms);
    EXPECT_EQ(err.str(), "") << "nothing in the first second";
    progress.look(start + 1500ms);
    EXPECT_EQ(err.str(), "\r3,000 of 10,000 cases, 2,000 a second, 4 s left");
    progress.look(start + 1550ms);
    EXPECT_EQ(err.str(), "\r3,000 of 10,000 cases, 2,000 a second, 4 s left") << "not again within 0.1 s";
    err.str("");
    progress.look(start + 60s);
    EXPECT_EQ(err.str(), "\r3,000 of 10,000 cases, 50 a second, 2 min 20 s left");
    err.str("");
    for (int k = 0; k < 7000; ++k) progress.case_done();
    progress.look(start + 61s);
    // A shorter line covers the longer one before it and leaves the cursor at its end.
    EXPECT_EQ(err.str(), "\r10,000 of 10,000 cases, 164 a second, 0 s left     \r"
                         "10,000 of 10,000 cases, 164 a second, 0 s left");
    err.str("");
    progress.clear();
    EXPECT_EQ(err.str(), "\r" + std::string(46, ' ') + "\r");
    progress.clear();
    EXPECT_EQ(err.str(), "\r" + std::string(46, ' ') + "\r") << "nothing to erase twice";
    EXPECT_EQ(counted, 1) << "the cases are counted once";
}

TEST(CalcProgress, WithoutATotalOrNarrowOrNotShown) {
    const Progress::Clock::time_point start = Progress::Clock::now();
    const struct {
        bool shown;
        std::size_t columns;
        std::optional<std::size_t> total;
        std::size_t done;
        std::string line;
    } cases[] = {
        {true, 80, std::nullopt, 25, "\r25 cases, 13 a second"},
        {true, 80, 20, 25, "\r25 cases, 13 a second"},  // a count that fell short is no total
        {true, 12, 7200000, 2, "\r2 of 7,200,"},
        {true, 80, 7200001, 2, "\r2 of 7,200,001 cases, 1.0 a second, 1999 h 59 min left"},
        {false, 80, 100, 25, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        Progress progress(err, c.shown, c.columns, [&] { return c.total; }, start);
        for (std::size_t k = 0; k < c.done; ++k) progress.case_done();
        progress.look(start + 2s);
        progress.clear();
        EXPECT_EQ(err.str().substr(0, c.line.size()), c.line);
        if (!c.shown) {
            EXPECT_EQ(err.str(), "");
        }
    }
    EXPECT_EQ(grouped(0), "0");
    EXPECT_EQ(grouped(999), "999");
    EXPECT_EQ(grouped(2995), "2,995");
    EXPECT_EQ(grouped(1000000), "1,000,000");
}

class CalcCasesRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tavlor-calc-progress-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }

    // Runs tavlor-calc with its standard error on a terminal of 80 columns (or a pipe), and
    // holds the run for a while: its output is not read, and of its standard input only
    // `first` is given, before `hold` has passed; then `rest`. What its standard error got.
    std::string run_held(const std::vector<std::string>& arguments, bool terminal, const std::string& first = {},
                         const std::string& rest = {}, std::chrono::milliseconds hold = 1200ms) const {
        int in[2], out[2], err[2] = {-1, -1};
        if (::pipe(in) != 0 || ::pipe(out) != 0 || (!terminal && ::pipe(err) != 0)) return "no pipes";
        winsize size{25, 80, 0, 0};
        int master = -1;
        const pid_t child = terminal ? ::forkpty(&master, nullptr, nullptr, &size) : ::fork();
        if (child == 0) {
            ::dup2(in[0], 0), ::dup2(out[1], 1);
            if (!terminal) ::dup2(err[1], 2), ::close(err[0]), ::close(err[1]);
            // The ends of the test's own stay with it: the run sees its input end.
            for (int end : {in[0], in[1], out[0], out[1]}) ::close(end);
            if (::chdir(folder.c_str()) != 0) ::_exit(120);
            std::vector<char*> argv{const_cast<char*>(Calc.c_str())};
            for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(Calc.c_str(), argv.data());
            ::_exit(122);
        }
        ::close(in[0]), ::close(out[1]);
        if (!terminal) ::close(err[1]), master = err[0];
        if (child < 0) return "no child";
        const auto give = [&](const std::string& text) {
            for (std::size_t at = 0; at < text.size();) {
                const ssize_t put = ::write(in[1], text.data() + at, text.size() - at);
                if (put <= 0) return;
                at += static_cast<std::size_t>(put);
            }
        };
        give(first);
        std::this_thread::sleep_for(hold);
        give(rest);
        ::close(in[1]);
        std::string said;
        pollfd fds[2] = {{master, POLLIN, 0}, {out[0], POLLIN, 0}};
        for (int open = 2; open > 0;) {
            ::poll(fds, 2, 1000);
            for (pollfd& f : fds) {
                if (f.fd < 0 || f.revents == 0) continue;
                char buffer[65536];
                const ssize_t got = ::read(f.fd, buffer, sizeof buffer);
                if (got > 0 && f.fd == master) said.append(buffer, static_cast<std::size_t>(got));
                if (got <= 0) ::close(f.fd), f.fd = -1, --open;  // a terminal closed gives EIO
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
        return said;
    }

    fs::path folder;
};

// States of 100 to 1000 psig, superheated, one record a case.
std::string superheated_cases(int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += std::to_string(100 + k % 10 * 100) + ",600\n";
    return text;
}

// The line shows once the run has taken a second, with the file's count of cases when it is a
// regular file and without one from a pipe, and is erased at the end; nothing shows in a
// pipe or with --quiet.
TEST_F(CalcCasesRun, ShowsItsProgressOnATerminal) {
    const std::string file = write("cases.csv", "pressure,temperature\n" + superheated_cases(5000));
    const std::vector<std::string> from_file = {"steam-properties", "--cases", file, "--csv"};
    const std::string counted = run_held(from_file, true);
    EXPECT_NE(counted.find(" of 5,000 cases, "), std::string::npos) << counted;
    EXPECT_NE(counted.find(" left"), std::string::npos) << counted;
    EXPECT_EQ(last_line_shown(counted), "") << "erased at the end";

    const std::vector<std::string> from_pipe = {"steam-properties", "--cases", "-", "--csv"};
    const std::string piped = run_held(from_pipe, true, "pressure,temperature\n" + superheated_cases(10),
                                       superheated_cases(2000));
    EXPECT_NE(piped.find(" cases, "), std::string::npos) << piped;
    EXPECT_EQ(piped.find(" of "), std::string::npos) << "a pipe is not counted: " << piped;
    EXPECT_EQ(last_line_shown(piped), "");

    std::vector<std::string> quiet = from_file;
    quiet.push_back("--quiet");
    EXPECT_EQ(run_held(quiet, true), "");
    EXPECT_EQ(run_held(from_file, false), "");
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each warning and refusal names its case and the line its record begins on (blank lines and
// a cell of two lines counted); past the first five warnings alike, the rest are counted.
TEST_F(CalcCasesRun, WarningsAndRefusalsNameTheirCaseAndLine) {
    std::string cases = "pressure,temperature\n\n100,300\n\"-5\n5\",300\n";
    for (int k = 0; k < 7; ++k) cases += std::to_string(110 + k) + ",300\n";
    cases += "100,600\n";
    const std::string file = write("cases.csv", cases);
    const std::string prefix = "tavlor-calc: steam-properties: ";
    const std::string warned = "): warning: the state ";
    const std::vector<std::string> told = {
        prefix + "case 1 (line 3" + warned + "100 psig, 300 F is not superheated steam (it saturates at 337.9 F); "
                                             "the classic formulas are evaluated as written",
        prefix + "case 2 (line 4): --pressure: \"-5\\x0a5\" is refused; it takes a number",
        prefix + "case 3 (line 6" + warned + "110 psig",
        prefix + "case 4 (line 7" + warned + "111 psig",
        prefix + "case 5 (line 8" + warned + "112 psig",
        prefix + "case 6 (line 9" + warned + "113 psig",
        prefix + "warning: and 3 more states below saturation; the saturation_temperature_f column shows each",
    };
    const CalcRun calc = run_calc({"steam-properties", "--cases", file, "--csv"});
    EXPECT_EQ(calc.status, 2);
    const std::vector<std::string> lines = lines_of(calc.err);
    ASSERT_EQ(lines.size(), told.size()) << calc.err;
    for (std::size_t k = 0; k < told.size(); ++k) EXPECT_TRUE(lines[k].starts_with(told[k])) << lines[k];
    EXPECT_EQ(lines_of(calc.out).size(), 10u) << "every case but the refused one, under the header";

    const CalcRun quiet = run_calc({"steam-properties", "--cases", file, "--csv", "--quiet"});
    EXPECT_EQ(quiet.err, told[1] + "\n") << "a refusal is told however quiet";
}

// A file's records are counted from where its reading began, blank ones apart, without moving
// the reading; a pipe is not counted.
TEST_F(CalcCasesRun, ARegularFileIsCounted) {
    const struct {
        std::string text;
        std::size_t records;
    } cases[] = {
        {"a,b\n1,2\n3,4\n", 3},
        {"\xEF\xBB\xBF" "a,b\r\n1,2\r\n\r\n  \n3,4", 3},
        {"a,b\n\"x\ny\",2\n\"\",\"\"\n", 3},
        {"a\n", 1},
        {"", 0},
    };
    for (const auto& c : cases) {
        CsvReader reader(write("count.csv", c.text), "cases");
        std::vector<std::string> record;
        reader.next(record);
        EXPECT_EQ(reader.count_records(), c.records) << c.text;
        EXPECT_EQ(reader.count_records(), c.records) << "the reading did not move";
    }
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[1]);
    CsvReader pipe("/proc/self/fd/" + std::to_string(ends[0]), "cases");
    EXPECT_EQ(pipe.count_records(), std::nullopt);
    ::close(ends[0]);
}

// A steam line whose pressure runs out before its end says where, and what would help, for
// either capability; in a run of cases named by its case.
TEST_F(CalcCasesRun, ALineOutOfPressureSaysWhere) {
    const std::vector<std::string> line = {"steam-line", "--pressure", "244", "--temperature", "694", "--flow",
                                           "20094", "--length", "594", "--points", "50"};
    const std::string where = "the line runs out of pressure: it falls to -14.76973 psig at the end of segment 49 of "
                              "50 (570.24 to 582.12 ft), and the steam formulas fail further on; ";
    const std::string sizing = "a larger pipe (sized for a higher --min-end-pressure), a shorter line or a higher "
                               "initial pressure would help (error 5)";
    const std::string presized = "a larger inside diameter, a shorter line or a higher initial pressure would help "
                                 "(error 5)";
    std::vector<std::string> sized = line, given = line;
    sized.insert(sized.end(), {"--min-end-pressure", "100"});
    given.insert(given.end(), {"--inside-diameter", "3.068"});
    for (const auto& [arguments, help] : {std::pair{sized, sizing}, {given, presized}}) {
        const CalcRun calc = run_calc(arguments);
        EXPECT_EQ(calc.status, 1);
        EXPECT_EQ(calc.out, "");
        EXPECT_EQ(calc.err, "tavlor-calc: steam-line: " + where + help + "\n");
    }
    sized.insert(sized.end(), {"--cases", write("lines.csv", "points\n10\n50\n"), "--csv"});
    const CalcRun cases = run_calc(sized);
    EXPECT_EQ(cases.status, 1);
    EXPECT_EQ(cases.err, "tavlor-calc: steam-line: case 2 (line 3): " + where + sizing + "\n");
}

}  // namespace
