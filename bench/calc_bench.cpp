// tavlor-calc over a cases file of 10,000 steam lines, both capabilities, as CSV and as
// reports: the whole command, from reading the file to the last byte written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/command.h"
#include "console/files.h"

using namespace tavlor;

namespace {

constexpr int Cases = 10000;

// Lines of 100 to 1000 psig at 500 to 800 F, 10 to 50 segments; every other one sized to
// an end pressure, the rest pre-sized from 8 to 18 inches.
std::string steam_line_cases() {
    std::ostringstream text;
    text << "pressure,temperature,flow,length,points,min-end-pressure,inside-diameter\r\n";
    for (int k = 0; k < Cases; ++k) {
        const int P = 100 + k % 10 * 100;
        text << P << ',' << 500 + k % 7 * 50 << ',' << (2000 + k % 13 * 1000) * P / 100 << ','
             << 200 + k % 9 * 100 << ',' << 10 + k % 5 * 10 << ',';
        if (k % 2 == 0) text << P - 10 - k % 4 * 5 << ",\r\n";
        else text << "," << 8 + k % 6 * 2 << "\r\n";
    }
    return text.str();
}

class CasesFile {
public:
    CasesFile() { std::ofstream(path, std::ios::binary) << steam_line_cases(); }
    ~CasesFile() { std::filesystem::remove(path); }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tavlor-calc-bench-" + std::to_string(::getpid()) + ".csv");
};

void run_cases(benchmark::State& state, const char* format) {
    const CasesFile file;
    const std::vector<std::string> saved = DataFolders;
    DataFolders = {TAVLOR_DATA_DIR};
    for (auto _ : state) {
        std::ostringstream out, err;
        const int status = run_tavlor_calc({"steam-line", "--cases", file.path.string(), format}, out, err);
        if (status != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    DataFolders = saved;
    state.SetItemsProcessed(state.iterations() * Cases);
}

void BM_CalcSteamLineCasesCsv(benchmark::State& state) { run_cases(state, "--csv"); }
BENCHMARK(BM_CalcSteamLineCasesCsv)->Unit(benchmark::kMillisecond);

void BM_CalcSteamLineCasesReports(benchmark::State& state) { run_cases(state, "--report"); }
BENCHMARK(BM_CalcSteamLineCasesReports)->Unit(benchmark::kMillisecond);

}  // namespace
