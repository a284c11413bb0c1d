// Speed of turning a report into a PDF: the full 88-row steam table of two pages, laid out on
// sheets and written as a PDF file, as the end of every report does.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/headless.h"
#include "console/print_sheets.h"
#include "console/report_pdf.h"
#include "tests/worked_reports.h"

using namespace tavlor;

namespace {

// KELVIRAN's worked example as the program prints it.
std::string steam_table_bytes() { return sample::worked_report("KELVIRAN"); }

void BM_SteamTableSheets(benchmark::State& state) {
    const std::string bytes = steam_table_bytes();
    for (auto _ : state) benchmark::DoNotOptimize(print_sheets(bytes));
}
BENCHMARK(BM_SteamTableSheets);

void BM_SteamTablePdf(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavlor-pdf-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string spool = (folder / "KELVIRAN.prn").string();
    std::ofstream(spool, std::ios::binary) << steam_table_bytes();
    for (auto _ : state) {
        std::string reason = write_report_pdf(spool, pdf_path_for(spool));
        if (!reason.empty()) {
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SteamTablePdf)->Unit(benchmark::kMillisecond);

}  // namespace
