// KELMOSA1's report.
#include "programs/kelmosa1_report.h"

#include <string>
#include <vector>

#include "console/printer.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "kit/report.h"
#include "programs/shared_run.h"
#include "rules/format.h"

namespace tavlor {
namespace {

std::vector<ReportLine> report_head(const StockSizingRun& run, std::string_view stock_name) {
    const std::string rule(67, '+');
    return {
        {},
        {},
        {{7, "THE SOFTWARE USED WAS <KELMOSA1> - VERSION " + std::string(Kelmosa1.version) + " FROM " +
                 std::string(ReportShortCreditText)}},
        {{9, std::string(ReportCreditText)}},
        {{6, std::string(73, '+')}},
        {{36, date_text(ReportDate)}},
        {},
        {{10, "CLIENT - " + JobHeader.client + "   CONTRACT NO. " + JobHeader.contract_number}},
        {},
        {{10, "LINE:  " + JobHeader.description}},
        {},
        {},
        {},
        {{39, "CRITERIA"}},
        {{10, rule}},
        {{14, "FLOW RATE = " + format_free(run.Q) + " GPM   -   CONSISTENCY = " + format_free(run.C) + " %"}},
        {},
        {{10, "MINIMUM VELOCITY = " + format_free(run.Vmin) + " FPS   -   MAXIMUM VELOCITY = " +
                  format_free(run.Vmax) + " FPS"}},
        {},
        {{10, "STOCK FRICTION FACTOR MULTIPLIER = " + format_picture("#.##", run.K) + " FOR " +
                  std::string(stock_name)}},
        {},
        {},
        {},
        {},
        {{37, "R E S U L T S"}},
        {{10, rule}},
        {},
        {{10, "THE FOLLOWING LIST OF SCHED 10 SS PIPE CAN MEET THE ABOVE CRITERIA."}},
        {},
        {{18, "FRICTION HEAD LOSSES LISTED BELOW ARE BASED ON THE"}},
        {{16, "UNIVERSITY OF MAINE CORRELATION OF BRECHT & HELLER DATA."}},
        {},
        {},
        {{17, "NOMINAL"}, {39, "VELOCITY"}, {59, "FRICTION HEAD LOSS"}},
        {{18, "SIZE"}, {41, "FPS"}, {59, "FEET PER 100 FEET"}},
        {{10, rule}},
    };
}

}  // namespace

void print_stock_sizing_report(const StockSizingRun& run, std::string_view stock_name) {
    prepare_printer(Kelmosa1, PrinterControl::CondensedOff, 80);
    print_report_lines(report_head(run, stock_name));
    for (int row = 1; row <= Sch10SizeCount; ++row) {
        if (!stock_row_listed(run, row)) continue;
        const auto i = static_cast<std::size_t>(row - 1);
        print_report_line({});
        print_report_line({{19, format_picture("##.#", sch10_row(row).nominal_size)},
                           {39, format_picture("###.##", run.V[i])},
                           {64, format_picture("###.##", run.HL[i])}});
    }
    finish_report();
}

}  // namespace tavlor
