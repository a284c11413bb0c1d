// Speed of turning a report into a PDF: the full 88-row steam table of two pages, laid out on
// sheets and written as a PDF file, as the end of every report does; and a spool file of
// 10,000 lines made into its PDF as tavlor-pdf does, against a plain cairo loop drawing the
// same lines into a PDF file, measured in the same run.
#include <benchmark/benchmark.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/floor.h"
#include "rules/cp437.h"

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

constexpr int SpoolLines = 10000;

// The six programs' worked reports one after another, again and again, cut at 10,000 lines.
std::string long_spool() {
    std::string reports;
    for (const sample::WorkedExample& example : sample::worked_examples()) reports += sample::worked_report(example);
    std::string bytes;
    std::size_t at = 0;
    for (int lines = 0; lines < SpoolLines; ++lines) {
        const std::size_t end = reports.find("\r\n", at) + 2;
        bytes.append(reports, at, end - at);
        at = end < reports.size() ? end : 0;
    }
    return bytes;
}

// The spool file's lines as text: each sheet's lines of printable characters in UTF-8, their
// leading blanks counted apart, a new sheet at every form feed and after 66 lines.
struct PlainLine {
    int indent = 0;
    std::string text;
};

std::vector<std::vector<PlainLine>> plain_sheets(const std::string& bytes) {
    std::vector<std::vector<PlainLine>> sheets(1);
    std::string line;
    for (char c : bytes) {
        if (c == '\n' || c == '\f') {
            if (sheets.back().size() == LinesPerSheet) sheets.emplace_back();
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos) sheets.back().push_back({});
            else sheets.back().push_back({static_cast<int>(first), cp437_to_utf8(line.substr(first))});
            line.clear();
            if (c == '\f') sheets.emplace_back();
        } else if (static_cast<unsigned char>(c) >= 32) {
            line += c;
        }
    }
    return sheets;
}

// The floor: a plain cairo loop, one cairo_show_text a line in DejaVu Sans Mono at ten
// characters to the inch, into a PDF file.
void plain_cairo_pdf(const std::vector<std::vector<PlainLine>>& sheets, const std::string& path) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 612, 792);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (const auto& sheet : sheets) {
        for (std::size_t k = 0; k < sheet.size(); ++k) {
            if (sheet[k].text.empty()) continue;
            cairo_move_to(cr, 18 + sheet[k].indent * 7.2, 12 * (k + 1.0));
            cairo_show_text(cr, sheet[k].text.c_str());
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void BM_TenThousandLinePdf(benchmark::State& state) {
    BenchFolder folder("tavlor-pdf-bench-long");
    const std::string bytes = long_spool();
    const std::string spool = folder.file("LONG.prn"), plain = folder.file("PLAIN.pdf");
    std::ofstream(spool, std::ios::binary) << bytes;
    const auto sheets = plain_sheets(bytes);
    std::string reason;
    bench::measure_against_floor(
        state, [&] { reason = write_report_pdf(spool, pdf_path_for(spool)); }, [&] { plain_cairo_pdf(sheets, plain); });
    if (!reason.empty()) state.SkipWithError(reason.c_str());
    state.counters["sheets"] = static_cast<double>(print_sheets(bytes).size());
}
BENCHMARK(BM_TenThousandLinePdf)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
