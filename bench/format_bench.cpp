// The number formats and what they cost a report. A picture and the free format against the
// library's own rounded conversion of the same values; and tavlor-calc's --report against its
// --csv over the same cases file, the whole command each, so that the ratio is what a case
// costs as a report over what it costs as CSV.
#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "calc/command.h"
#include "console/files.h"
#include "floor.h"
#include "rules/format.h"

using namespace tavlor;

namespace {

// The values of a steam line's report: pressures, losses, velocities, volumes, viscosities.
std::vector<float> report_values() {
    std::vector<float> values;
    for (int k = 0; k < 1000; ++k) {
        values.push_back(1350.0f - 0.37f * static_cast<float>(k));
        values.push_back(0.0137f * static_cast<float>(k % 97));
        values.push_back(3000.0f + 17.3f * static_cast<float>(k));
        values.push_back(0.4f + 0.00123f * static_cast<float>(k));
        values.push_back(0.0243f + 0.0000071f * static_cast<float>(k));
    }
    return values;
}

const char* const Pictures[] = {"####.##", "##.##", "######", "###.####", "###.#####"};
constexpr int PictureDecimals[] = {2, 2, 0, 4, 5};

void BM_FormatPicture(benchmark::State& state) {
    const std::vector<float> values = report_values();
    std::size_t length = 0;
    char text[64];
    bench::measure_against_floor(
        state,
        [&] {
            for (std::size_t k = 0; k < values.size(); ++k) length += format_picture(Pictures[k % 5], values[k]).size();
        },
        [&] {
            for (std::size_t k = 0; k < values.size(); ++k)
                length += static_cast<std::size_t>(std::to_chars(text, text + sizeof text, static_cast<double>(values[k]),
                                                                 std::chars_format::fixed, PictureDecimals[k % 5])
                                                       .ptr -
                                                   text);
        });
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatPicture)->UseManualTime();

void BM_FormatFree(benchmark::State& state) {
    const std::vector<float> values = report_values();
    std::size_t length = 0;
    char text[64];
    bench::measure_against_floor(
        state, [&] { for (float v : values) length += format_free(v).size(); },
        [&] {
            for (float v : values)
                length += static_cast<std::size_t>(
                    std::to_chars(text, text + sizeof text, v, std::chars_format::general, 7).ptr - text);
        });
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatFree)->UseManualTime();

constexpr int ReportCases = 2000;

// A folder of its own for the cases file and the two outputs, removed at the end.
struct BenchFolder {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tavlor-format-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};

// A calculation's cases file, a header and then one row a case.
void report_against_csv(benchmark::State& state, const char* calculation, const std::string& header,
                        auto&& row) {
    const BenchFolder folder;
    const std::string cases = (folder.path / "cases.csv").string();
    {
        std::ofstream file(cases, std::ios::binary);
        file << header << "\r\n";
        for (int k = 0; k < ReportCases; ++k) file << row(k) << "\r\n";
    }
    const std::vector<std::string> saved = DataFolders;
    DataFolders = {TAVLOR_DATA_DIR};
    auto command = [&](const char* format) {
        return std::vector<std::string>{calculation, "--cases", cases, format, "--date", "01-02-2026",
                                        "--output", (folder.path / format).string()};
    };
    const std::vector<std::string> report = command("--report"), csv = command("--csv");
    std::ostringstream out, err;
    if (run_tavlor_calc(report, out, err) != 0 || run_tavlor_calc(csv, out, err) != 0)
        state.SkipWithError(err.str().c_str());
    bench::measure_against_floor(
        state, [&] { run_tavlor_calc(report, out, err); }, [&] { run_tavlor_calc(csv, out, err); });
    DataFolders = saved;
    state.SetItemsProcessed(state.iterations() * ReportCases);
}

// Lines of 150 to 1200 psig, 10 to 50 segments, sized to an end pressure or pre-sized.
void BM_SteamLineReportAgainstCsv(benchmark::State& state) {
    report_against_csv(state, "steam-line", "pressure,temperature,flow,length,points,min-end-pressure,inside-diameter",
                       [](int k) {
                           const int pressure = 150 + k % 8 * 150;
                           std::string row = std::to_string(pressure) + ',' + std::to_string(600 + k % 5 * 50) + ',' +
                                             std::to_string(20000 + k % 11 * 15000) + ',' +
                                             std::to_string(300 + k % 6 * 150) + ',' + std::to_string(10 + k % 5 * 10);
                           return k % 2 ? row + ",," + std::to_string(6 + k % 4 * 2)
                                        : row + ',' + std::to_string(pressure - 5 - k % 3 * 10) + ',';
                       });
}
BENCHMARK(BM_SteamLineReportAgainstCsv)->Unit(benchmark::kMillisecond)->UseManualTime();

// Superheated tables of 100 to 500 psig, allowed drops of .5 to 2 psi per 100 ft.
void BM_SteamTableReportAgainstCsv(benchmark::State& state) {
    report_against_csv(state, "steam-table", "pressure,temperature,max-drop", [](int k) {
        return std::to_string(100 + k % 9 * 50) + ',' + std::to_string(700 + k % 4 * 25) + ',' +
               std::to_string(0.5 + k % 4 * 0.5);
    });
}
BENCHMARK(BM_SteamTableReportAgainstCsv)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
