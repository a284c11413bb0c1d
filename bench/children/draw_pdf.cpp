// A spool file made into a PDF in a process of its own, for the benchmarks that measure its
// peak memory: "report" draws it as the suite does, "cairo" as the plain cairo loop does.
#include <cstdio>
#include <string>

#include "bench/plain_cairo.h"
#include "console/report_pdf.h"

int main(int argc, char** argv) {
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode == "report") {
        const std::string reason = tavlor::write_report_pdf(argv[2], argv[3]);
        if (reason.empty()) return 0;
        std::fprintf(stderr, "tavlor_bench_draw_pdf: %s\n", reason.c_str());
        return 1;
    }
    if (mode == "cairo") return bench::plain_cairo_pdf(argv[2], argv[3]) ? 0 : 1;
    std::fputs("Usage: tavlor_bench_draw_pdf report|cairo SPOOLFILE PDFFILE\n", stderr);
    return 2;
}
