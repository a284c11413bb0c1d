// The suite's start, each against its floor in the same run: tavlor-calc with one case against
// cat of the same bytes; tavlor from its start to its first frame (the title picture) in a
// terminal against a bare ncurses program drawing the same cells; and the resident memory of
// tavlor at its main menu against that of the bare program showing the menu's cells. Each
// program is started afresh, as a user starts it: what it loads at start is what is measured.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/floor.h"
#include "console/files.h"
#include "console/screen.h"
#include "kit/run.h"
#include "rules/cp437.h"
#include "shell/startup.h"
#include "tests/support/headless.h"

extern char** environ;

using namespace tavlor;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A folder of the benchmark's own, removed at the end: the programs run in it, so that they
// find their data in the build's data folder, as from any other folder.
struct WorkFolder {
    fs::path path = fs::temp_directory_path() / ("tavlor-startup-bench-" + std::to_string(::getpid()));
    WorkFolder() { fs::create_directories(path); }
    ~WorkFolder() { fs::remove_all(path); }
};

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

// Runs the program to its end with its output to /dev/null; false when it failed.
bool run_to_end(std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    std::vector<char*> argv = pointers(arguments);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A program in a terminal of 80x25 of the benchmark's own, with TERM=xterm-256color and a
// UTF-8 locale; what it draws is read from the terminal as it comes. Ended with SIGTERM.
class TerminalRun {
public:
    TerminalRun(std::vector<std::string> arguments, const fs::path& folder) {
        std::vector<std::string> environment{"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + folder.string(),
                                             "PATH=/usr/bin:/bin"};
        std::vector<char*> argv = pointers(arguments), envp = pointers(environment);
        winsize size{25, 80, 0, 0};
        pid_ = ::forkpty(&terminal_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            if (::chdir(folder.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~TerminalRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            read_until(SIZE_MAX, 20);  // what it writes as it ends
            ::close(terminal_);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    TerminalRun(const TerminalRun&) = delete;
    TerminalRun& operator=(const TerminalRun&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads until `bytes` have come in all, or nothing has come for quiet_ms; the bytes so far.
    std::size_t read_until(std::size_t bytes, int quiet_ms) {
        char buffer[65536];
        while (shown_.size() < bytes) {
            pollfd ready{terminal_, POLLIN, 0};
            if (::poll(&ready, 1, quiet_ms) <= 0) break;
            const ssize_t got = ::read(terminal_, buffer, sizeof buffer);
            if (got <= 0) break;
            shown_.append(buffer, static_cast<std::size_t>(got));
        }
        return shown_.size();
    }
    void type(const std::string& keys) { [[maybe_unused]] ssize_t n = ::write(terminal_, keys.data(), keys.size()); }
    const std::string& shown() const { return shown_; }
    // Its resident memory now, in KiB; 0 when it cannot be read.
    long resident_kib() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
        return 0;
    }

private:
    pid_t pid_ = -1;
    int terminal_ = -1;
    std::string shown_;
};

// A frame has come whole once the program has sent nothing more for this long.
constexpr int QuietMilliseconds = 300;

// The cells the suite shows after these keys, as its headless back end draws them.
std::vector<Cell> suite_cells(const std::vector<std::string>& keys) {
    const std::vector<std::string> saved = DataFolders;
    DataFolders = {TAVLOR_DATA_DIR};
    headless_start(keys);
    RunRecord run;
    try {
        run_shell(run);
    } catch (const ScriptExhausted&) {
    }
    take_script_faults();
    DataFolders = saved;
    return {Screen.cells.begin(), Screen.cells.end()};
}

// The floor's file of cells: each its Unicode character and attribute.
fs::path write_cells(const fs::path& folder, const std::string& name, const std::vector<Cell>& cells) {
    const fs::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    for (const Cell& cell : cells) {
        const char32_t u = cp437_to_unicode(cell.ch);
        const char record[5] = {static_cast<char>(u & 0xff), static_cast<char>(u >> 8 & 0xff),
                                static_cast<char>(u >> 16 & 0xff), static_cast<char>(u >> 24), static_cast<char>(cell.attr)};
        out.write(record, sizeof record);
    }
    return path;
}

// The bytes of a program's first frame: all it sends before it waits.
std::size_t first_frame_bytes(const std::vector<std::string>& arguments, const fs::path& folder) {
    TerminalRun run(arguments, folder);
    return run.started() ? run.read_until(SIZE_MAX, QuietMilliseconds) : 0;
}

// The time from starting the program to the last byte of its first frame, in seconds; nothing
// when the frame did not come whole.
std::optional<double> time_to_frame(const std::vector<std::string>& arguments, const fs::path& folder,
                                    std::size_t bytes) {
    const auto start = Clock::now();
    TerminalRun run(arguments, folder);
    if (!run.started() || run.read_until(bytes, 5000) < bytes) return std::nullopt;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_CalcOneCaseAgainstCat(benchmark::State& state) {
    const WorkFolder folder;
    const std::vector<std::string> command{TAVLOR_CALC, "steam-properties", "--pressure", "100", "--temperature", "500",
                                           "--csv"};
    // cat's input: the bytes the command writes.
    const fs::path output = folder.path / "case.csv";
    {
        std::vector<std::string> to_file = command;
        to_file.insert(to_file.end(), {"--output", output.string()});
        if (!run_to_end(to_file)) return state.SkipWithError("tavlor-calc failed");
    }
    const std::vector<std::string> cat{"/bin/cat", output.string()};
    bool ran = true;
    bench::measure_against_floor(state, [&] { ran = run_to_end(command) && ran; }, [&] { ran = run_to_end(cat) && ran; });
    if (!ran) state.SkipWithError("a run failed");
}
BENCHMARK(BM_CalcOneCaseAgainstCat)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FirstFrameAgainstNcurses(benchmark::State& state) {
    const WorkFolder folder;
    const std::vector<std::string> suite{TAVLOR_PROGRAM};
    const std::vector<std::string> floor{TAVLOR_NCURSES_FLOOR, write_cells(folder.path, "title.cells", suite_cells({})).string()};
    const std::size_t suite_bytes = first_frame_bytes(suite, folder.path), floor_bytes = first_frame_bytes(floor, folder.path);
    if (suite_bytes == 0 || floor_bytes == 0) return state.SkipWithError("a program drew nothing");
    bool whole = true;
    const auto frame = [&](const std::vector<std::string>& program, std::size_t bytes) {
        const std::optional<double> taken = time_to_frame(program, folder.path, bytes);
        whole = whole && taken;
        return taken.value_or(0);
    };
    bench::measure_times_against_floor(state, [&] { return frame(suite, suite_bytes); },
                                       [&] { return frame(floor, floor_bytes); });
    if (!whole) state.SkipWithError("a first frame did not come whole");
    state.counters["frame_bytes"] = static_cast<double>(suite_bytes);
    state.counters["floor_bytes"] = static_cast<double>(floor_bytes);
}
BENCHMARK(BM_FirstFrameAgainstNcurses)->Unit(benchmark::kMillisecond)->UseManualTime();

// Resident memory is no time: the run is measured once, and the figures are its counters.
void BM_MenuResidentMemoryAgainstNcurses(benchmark::State& state) {
    const WorkFolder folder;
    const fs::path cells = write_cells(folder.path, "menu.cells", suite_cells({"x", "x", "x"}));
    long suite = 0, floor = 0;
    for (auto _ : state) {
        TerminalRun run({TAVLOR_PROGRAM}, folder.path);
        run.read_until(SIZE_MAX, QuietMilliseconds);
        for (int key = 0; key < 3; ++key) {
            run.type("x");
            run.read_until(SIZE_MAX, QuietMilliseconds);
        }
        if (run.shown().find("E L S U M O") == std::string::npos) return state.SkipWithError("the menu never came");
        suite = run.resident_kib();
        TerminalRun bare({TAVLOR_NCURSES_FLOOR, cells.string()}, folder.path);
        bare.read_until(SIZE_MAX, QuietMilliseconds);
        floor = bare.resident_kib();
    }
    if (suite == 0 || floor == 0) return state.SkipWithError("no resident memory to read");
    state.counters["rss_mib"] = suite / 1024.0;
    state.counters["floor_rss_mib"] = floor / 1024.0;
    state.counters["ratio"] = static_cast<double>(suite) / static_cast<double>(floor);
}
BENCHMARK(BM_MenuResidentMemoryAgainstNcurses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
