// Speed and memory of turning a report into a PDF: the full 88-row steam table of two pages,
// laid out on sheets and written as a PDF file, as the end of every report does; a spool file
// of 10,000 lines made into its PDF as tavlor-pdf does, against a plain cairo loop drawing the
// same lines into a PDF file, measured in the same run; and the peak memory of tavlor-pdf and
// of the suite's PDF writer, each in a process of its own, for spool files of 10,000 and
// 100,000 lines, against the plain cairo loop's in a process of its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/floor.h"
#include "bench/plain_cairo.h"
#include "tests/process_run.h"

#include "console/print_sheets.h"
#include "console/report_pdf.h"
#include "tests/support/headless.h"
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

// A folder of its own under the temporary folder, removed at the end.
struct BenchFolder {
    BenchFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

void BM_SteamTablePdf(benchmark::State& state) {
    BenchFolder folder("tavlor-pdf-bench");
    const std::string spool = folder.file("KELVIRAN.prn");
    std::ofstream(spool, std::ios::binary) << steam_table_bytes();
    for (auto _ : state) {
        std::string reason = write_report_pdf(spool, pdf_path_for(spool));
        if (!reason.empty()) {
            state.SkipWithError(reason.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SteamTablePdf)->Unit(benchmark::kMillisecond);

// The six programs' worked reports one after another, again and again, cut at `lines` lines.
std::string long_spool(int lines) {
    std::string reports;
    for (const sample::WorkedExample& example : sample::worked_examples()) reports += sample::worked_report(example);
    std::string bytes;
    std::size_t at = 0;
    for (int line = 0; line < lines; ++line) {
        const std::size_t end = reports.find("\r\n", at) + 2;
        bytes.append(reports, at, end - at);
        at = end < reports.size() ? end : 0;
    }
    return bytes;
}

void BM_TenThousandLinePdf(benchmark::State& state) {
    BenchFolder folder("tavlor-pdf-bench-long");
    const std::string bytes = long_spool(10000);
    const std::string spool = folder.file("LONG.prn"), plain = folder.file("PLAIN.pdf");
    std::ofstream(spool, std::ios::binary) << bytes;
    std::string reason;
    bench::measure_against_floor(
        state, [&] { reason = write_report_pdf(spool, pdf_path_for(spool)); },
        [&] { bench::plain_cairo_pdf(spool, plain); });
    if (!reason.empty()) state.SkipWithError(reason.c_str());
    state.counters["sheets"] = static_cast<double>(print_sheets(bytes).size());
}
BENCHMARK(BM_TenThousandLinePdf)->Unit(benchmark::kMillisecond)->UseManualTime();

// The peak resident memory in MB of a program run through the small launcher, which measures
// it; 0 when it fails.
double peak_megabytes(const BenchFolder& folder, const std::vector<std::string>& command) {
    const scenario::ChildRun run =
        scenario::run_child(command.front(), std::vector<std::string>(command.begin() + 1, command.end()), folder.path);
    return run.status == 0 ? static_cast<double>(run.peak_kib) / 1024 : 0;
}

// A spool file of 10,000 lines and one of 100,000 made into PDFs by `program` (given the
// spool file and the PDF), and by the plain cairo loop, each run in a process of its own:
// each one's peak memory, the largest of the iterations, at both lengths, and how much it
// grows from the one to the other. The iteration time is that of the two runs of `program`.
void peak_memory(benchmark::State& state, const char* name, const std::vector<std::string>& program) {
    BenchFolder folder(std::string("tavlor-pdf-bench-memory-") + name);
    const int lengths[] = {10000, 100000};
    std::vector<std::string> spools;
    for (int lines : lengths) {
        spools.push_back(folder.file(std::to_string(lines) + ".prn"));
        std::ofstream(spools.back(), std::ios::binary) << long_spool(lines);
    }
    const auto with = [](std::vector<std::string> command, const std::string& spool, const std::string& pdf) {
        command.push_back(spool);
        command.push_back(pdf);
        return command;
    };
    double subject[2] = {}, floor[2] = {};
    for (auto _ : state) {
        double seconds = 0;
        for (int k = 0; k < 2; ++k) {
            const auto start = std::chrono::steady_clock::now();
            const double peak = peak_megabytes(folder, with(program, spools[k], folder.file("subject.pdf")));
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double plain = peak_megabytes(folder, with({TAVLOR_DRAW_PDF, "cairo"}, spools[k], folder.file("plain.pdf")));
            if (peak == 0 || plain == 0) state.SkipWithError("a PDF could not be made");
            subject[k] = std::max(subject[k], peak);
            floor[k] = std::max(floor[k], plain);
        }
        state.SetIterationTime(seconds);
    }
    state.counters["10k_MB"] = subject[0];
    state.counters["100k_MB"] = subject[1];
    state.counters["grows_MB"] = subject[1] - subject[0];
    state.counters["floor_10k_MB"] = floor[0];
    state.counters["floor_100k_MB"] = floor[1];
    state.counters["floor_grows_MB"] = floor[1] - floor[0];
    state.counters["x_floor"] = floor[1] > 0 ? subject[1] / floor[1] : 0;
}

void BM_TavlorPdfPeakMemory(benchmark::State& state) { peak_memory(state, "tavlor-pdf", {TAVLOR_PDF_TOOL}); }
BENCHMARK(BM_TavlorPdfPeakMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The PDF the programs make at the end of every report: write_report_pdf itself.
void BM_ReportPdfPeakMemory(benchmark::State& state) { peak_memory(state, "report", {TAVLOR_DRAW_PDF, "report"}); }
BENCHMARK(BM_ReportPdfPeakMemory)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
