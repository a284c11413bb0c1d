// tavlor-calc over cases files of 10,000 steam lines (both capabilities) and 10,000 steam
// tables, as CSV and as reports: the whole command, from reading the file to the last byte
// written to its --output file, against its floor, the time of writing the same bytes to the
// same file through the same output-file writer, measured in the same run. The counter
// x_floor is the ratio of the two. And JSON against CSV per byte: the four tables' cases
// written as both in each iteration, each against cat of its own bytes. These run on one
// thread (--jobs 1), so that they measure the work of a case and its writing alone. And
// 100,000 cases of steam-table and steam-line as CSV on one thread and on every core, each
// against cat of the same bytes.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/case_pool.h"
#include "calc/command.h"
#include "console/files.h"
#include "console/output_file.h"
#include "tests/process_run.h"

using namespace tavlor;

namespace {

constexpr int Cases = 10000;

// Lines of 100 to 1000 psig at 500 to 800 F, 10 to 50 segments; every other one sized to
// an end pressure, the rest pre-sized from 8 to 18 inches.
std::string steam_line_cases(int cases = Cases) {
    std::ostringstream text;
    text << "pressure,temperature,flow,length,points,min-end-pressure,inside-diameter\r\n";
    for (int k = 0; k < cases; ++k) {
        const int P = 100 + k % 10 * 100;
        text << P << ',' << 500 + k % 7 * 50 << ',' << (2000 + k % 13 * 1000) * P / 100 << ','
             << 200 + k % 9 * 100 << ',' << 10 + k % 5 * 10 << ',';
        if (k % 2 == 0) text << P - 10 - k % 4 * 5 << ",\r\n";
        else text << "," << 8 + k % 6 * 2 << "\r\n";
    }
    return text.str();
}

// Tables of 50 to 525 psig at 400 to 720 F, allowed drops of .25 to 2 psi per 100 ft.
std::string steam_table_cases(int cases = Cases) {
    std::ostringstream text;
    text << "pressure,temperature,max-drop\r\n";
    for (int k = 0; k < cases; ++k) text << 50 + k % 20 * 25 << ',' << 400 + k % 9 * 40 << ',' << .25 + k % 8 * .25 << "\r\n";
    return text.str();
}

// Liquids on each of the eight materials: water at 40 to 680 F, and oils of 1 to 50 cP; 2 to
// 9 ft/s.
std::string liquid_table_cases() {
    std::ostringstream text;
    text << "material,liquid,water-characteristics,viscosity,specific-gravity,temperature,max-velocity\r\n";
    for (int k = 0; k < Cases; ++k) {
        text << 1 + k % 8 << ',';
        if (k % 2 == 0) text << "WATER,Y,,," << 40 + k % 18 * 40;
        else text << "OIL,N," << 1 + k % 50 << ',' << .8 + k % 3 * .05 << ',' << 60 + k % 10 * 20;
        text << ',' << 2 + k % 8 << "\r\n";
    }
    return text.str();
}

// Gases of specific gravity .55 to 1.5 at 0 to 950 psig, 40 to 240 F, .1 to 1.5 psi per 100 ft.
std::string gas_table_cases() {
    std::ostringstream text;
    text << "pressure,temperature,specific-gravity,viscosity,max-drop\r\n";
    for (int k = 0; k < Cases; ++k)
        text << k % 20 * 50 << ',' << 40 + k % 11 * 20 << ',' << .55 + k % 20 * .05 << ',' << .009 + k % 7 * .001 << ','
             << .1 + k % 15 * .1 << "\r\n";
    return text.str();
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& name, const std::string& bytes = {})
        : path(std::filesystem::temp_directory_path() / ("tavlor-calc-bench-" + std::to_string(::getpid()) + "-" + name)) {
        if (!bytes.empty()) std::ofstream(path, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::filesystem::remove(path); }
    const std::filesystem::path path;
};

std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The floor: the bytes written to the file in blocks as the command hands them on.
void write_floor(const std::string& bytes, const std::string& path) {
    OutputFile file;
    file.open(path);
    for (std::size_t at = 0; at < bytes.size(); at += 1 << 16)
        file.write(bytes.data() + at, std::min<std::size_t>(1 << 16, bytes.size() - at));
    file.commit();
}

using Clock = std::chrono::steady_clock;

void run_cases(benchmark::State& state, const char* calculation, const std::string& cases, const char* format) {
    const TemporaryFile input("cases.csv", cases), output("out");
    const std::vector<std::string> saved = DataFolders;
    DataFolders = {TAVLOR_DATA_DIR};
    const std::vector<std::string> arguments{calculation, "--cases", input.path.string(), format, "--date", "01-02-2026",
                                             "--output", output.path.string(), "--jobs", "1"};
    std::ostringstream out, err;
    if (run_tavlor_calc(arguments, out, err) != 0) state.SkipWithError(err.str().c_str());
    const std::string bytes = read_all(output.path);
    double command = 0, floor = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        run_tavlor_calc(arguments, out, err);
        const auto done = Clock::now();
        write_floor(bytes, output.path.string());
        const auto floored = Clock::now();
        const double seconds = std::chrono::duration<double>(done - start).count();
        command += seconds;
        floor += std::chrono::duration<double>(floored - done).count();
        state.SetIterationTime(seconds);
    }
    DataFolders = saved;
    state.SetItemsProcessed(state.iterations() * Cases);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["floor_ms"] = 1000 * floor / static_cast<double>(state.iterations());
    state.counters["x_floor"] = floor > 0 ? command / floor : 0;
}

void BM_CalcSteamLineCasesCsv(benchmark::State& state) { run_cases(state, "steam-line", steam_line_cases(), "--csv"); }
BENCHMARK(BM_CalcSteamLineCasesCsv)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CalcSteamTableCasesCsv(benchmark::State& state) { run_cases(state, "steam-table", steam_table_cases(), "--csv"); }
BENCHMARK(BM_CalcSteamTableCasesCsv)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CalcSteamLineCasesReports(benchmark::State& state) {
    run_cases(state, "steam-line", steam_line_cases(), "--report");
}
BENCHMARK(BM_CalcSteamLineCasesReports)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole command once: its time in seconds.
double time_command(benchmark::State& state, const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const auto start = Clock::now();
    const int status = run_tavlor_calc(arguments, out, err);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (status != 0) state.SkipWithError(err.str().c_str());
    return seconds;
}

// The floor: cat copying a file of the same bytes to the output file.
double time_cat(const std::filesystem::path& bytes, const std::filesystem::path& output) {
    const auto start = Clock::now();
    scenario::run_child("/bin/cat", {bytes.string()}, bytes.parent_path(), output.string());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The same cases written as CSV and as JSON in each iteration, each followed by cat of its
// own bytes. The iteration time is JSON's; json_x_csv is JSON's time per byte over CSV's, and
// csv_x_cat and json_x_cat each format's time over its cat's.
void json_against_csv(benchmark::State& state, const char* calculation, const std::string& cases) {
    const TemporaryFile input("cases.csv", cases), output("out"), csv_bytes("csv"), json_bytes("json");
    const std::vector<std::string> saved = DataFolders;
    DataFolders = {TAVLOR_DATA_DIR};
    const auto arguments = [&](const char* format) {
        return std::vector<std::string>{calculation, "--cases", input.path.string(), format,
                                        "--output", output.path.string(), "--jobs", "1"};
    };
    time_command(state, arguments("--csv"));
    std::filesystem::copy_file(output.path, csv_bytes.path);
    time_command(state, arguments("--json"));
    std::filesystem::copy_file(output.path, json_bytes.path);
    const double csv_size = static_cast<double>(std::filesystem::file_size(csv_bytes.path));
    const double json_size = static_cast<double>(std::filesystem::file_size(json_bytes.path));
    double csv = 0, json = 0, csv_cat = 0, json_cat = 0;
    for (auto _ : state) {
        csv += time_command(state, arguments("--csv"));
        csv_cat += time_cat(csv_bytes.path, output.path);
        const double seconds = time_command(state, arguments("--json"));
        json += seconds;
        json_cat += time_cat(json_bytes.path, output.path);
        state.SetIterationTime(seconds);
    }
    DataFolders = saved;
    state.SetItemsProcessed(state.iterations() * Cases);
    state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * json_size));
    state.counters["csv_MB"] = csv_size / 1e6;
    state.counters["json_MB"] = json_size / 1e6;
    state.counters["csv_x_cat"] = csv / csv_cat;
    state.counters["json_x_cat"] = json / json_cat;
    state.counters["json_x_csv"] = (json / json_size) / (csv / csv_size);
}

void BM_JsonAgainstCsvSteamTable(benchmark::State& state) { json_against_csv(state, "steam-table", steam_table_cases()); }
BENCHMARK(BM_JsonAgainstCsvSteamTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_JsonAgainstCsvSteamLine(benchmark::State& state) { json_against_csv(state, "steam-line", steam_line_cases()); }
BENCHMARK(BM_JsonAgainstCsvSteamLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_JsonAgainstCsvLiquidTable(benchmark::State& state) {
    json_against_csv(state, "liquid-table", liquid_table_cases());
}
BENCHMARK(BM_JsonAgainstCsvLiquidTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_JsonAgainstCsvGasTable(benchmark::State& state) { json_against_csv(state, "gas-table", gas_table_cases()); }
BENCHMARK(BM_JsonAgainstCsvGasTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

constexpr int ManyCases = 100000;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The processor time of this process's children that have ended, all their threads', in seconds.
double children_processor_seconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Keeps the calling thread, and the processes it starts, on one of its cores while it lives.
class OnOneCore {
public:
    OnOneCore() {
        ::sched_getaffinity(0, sizeof cores_, &cores_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &cores_)) {
                CPU_SET(core, &one);
                break;
            }
        ::sched_setaffinity(0, sizeof one, &one);
    }
    ~OnOneCore() { ::sched_setaffinity(0, sizeof cores_, &cores_); }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;

private:
    cpu_set_t cores_;
};

// 100,000 cases as CSV, the command run as a process of its own as cat is, with --jobs 1 and
// with a thread for every core this process may use, each followed by cat of the same bytes,
// and the same two on one core; interleaved in each iteration, since other work on the machine
// comes and goes, and each figure the median of the iterations'. The iteration time is that of
// every core. many_x_cat and one_x_cat are the two against cat; cpu_many_x_one the processor
// time of every core's threads over one thread's, and one_core_many_x_one their times on one
// core: what working the cases on a pool costs.
void jobs_against_cat(benchmark::State& state, const char* calculation, const std::string& cases) {
    const TemporaryFile input("cases.csv", cases), output("out"), bytes("bytes");
    const std::string cores = std::to_string(usable_cores());
    double processor = 0;
    const auto timed = [&](const std::string& jobs) {
        const double before = children_processor_seconds();
        const auto start = Clock::now();
        const scenario::ChildRun run = scenario::run_child(
            TAVLOR_CALC, {calculation, "--cases", input.path.string(), "--csv", "--output", output.path.string(), "--jobs",
                          jobs, "--quiet"},
            TAVLOR_DATA_DIR);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        processor = children_processor_seconds() - before;
        if (run.status != 0) state.SkipWithError(run.err.c_str());
        return seconds;
    };
    timed("1");
    std::filesystem::copy_file(output.path, bytes.path);
    std::vector<double> one, many, one_cat, many_cat, processor_ratio, one_core_ratio;
    for (auto _ : state) {
        one.push_back(timed("1"));
        const double one_processor = processor;
        one_cat.push_back(time_cat(bytes.path, output.path));
        many.push_back(timed(cores));
        processor_ratio.push_back(processor / one_processor);
        many_cat.push_back(time_cat(bytes.path, output.path));
        {
            const OnOneCore pinned;
            const double alone = timed("1");
            one_core_ratio.push_back(timed(cores) / alone);
        }
        state.SetIterationTime(many.back());
    }
    state.SetItemsProcessed(state.iterations() * ManyCases);
    state.counters["cores"] = static_cast<double>(usable_cores());
    state.counters["csv_MB"] = static_cast<double>(std::filesystem::file_size(bytes.path)) / 1e6;
    state.counters["one_ms"] = 1000 * median(one);
    state.counters["many_ms"] = 1000 * median(many);
    state.counters["cat_ms"] = 1000 * median(many_cat);
    state.counters["one_x_cat"] = median(one) / median(one_cat);
    state.counters["many_x_cat"] = median(many) / median(many_cat);
    state.counters["cpu_many_x_one"] = median(processor_ratio);
    state.counters["one_core_many_x_one"] = median(one_core_ratio);
}

void BM_JobsAgainstCatSteamTable(benchmark::State& state) {
    jobs_against_cat(state, "steam-table", steam_table_cases(ManyCases));
}
BENCHMARK(BM_JobsAgainstCatSteamTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_JobsAgainstCatSteamLine(benchmark::State& state) {
    jobs_against_cat(state, "steam-line", steam_line_cases(ManyCases));
}
BENCHMARK(BM_JobsAgainstCatSteamLine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
