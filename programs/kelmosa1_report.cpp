// KELMOSA1's report, and its chart page.
#include "programs/kelmosa1_report.h"

#include <string>
#include <vector>

#include "console/printer.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "programs/kelmosa1_quantities.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// Prints the sizing as one pass from top to bottom: the fixed head with the criteria, the column
// headings, then a line for each listed size. The three column quantities in Q supply both the
// headings and the row items, so a heading and its values stay in step. The same loop that prints
// a size also adds it to the chart, which is handed over before the report is finished.
const StockSizingQuantityTable& Q = StockSizingQuantities;

// The rule under each of the report's three headings.
ReportLine rule_line() { return {{10, std::string(67, '+')}}; }

// The lines down to the list's column headings.
std::vector<ReportLine> report_head(const RunRecord& run, const StockSizingRun& sizing, std::string_view stock_name) {
    // Each inner list is one printed line of column and text pairs, and an empty one is a blank
    // line. The rules fill columns 10 to 76 and the longest line ends at column 78, inside the
    // width of 80 set for the printer.
    return {
        {},
        {},
        {{7, "THE SOFTWARE USED WAS <" + std::string(run.program->name) + "> - VERSION " +
                 std::string(run.program->version) + " FROM " +
                 std::string(ReportShortCreditText)}},
        {{9, std::string(ReportCreditText)}},
        {{6, std::string(73, '+')}},
        {{36, date_text(run.report_date)}},
        {},
        {{10, "CLIENT - " + run.job.client + "   CONTRACT NO. " + run.job.contract_number}},
        {},
        {{10, "LINE:  " + run.job.description}},
        {},
        {},
        {},
        {{39, "CRITERIA"}},
        rule_line(),
        {{14, "FLOW RATE = " + format_free(sizing.Q) + " GPM   -   CONSISTENCY = " + format_free(sizing.C) + " %"}},
        {},
        {{10, "MINIMUM VELOCITY = " + format_free(sizing.Vmin) + " FPS   -   MAXIMUM VELOCITY = " +
                  format_free(sizing.Vmax) + " FPS"}},
        {},
        {{10, "STOCK FRICTION FACTOR MULTIPLIER = " + format_picture("#.##", sizing.K) + " FOR " +
                  std::string(stock_name)}},
        {},
        {},
        {},
        {},
        {{37, "R E S U L T S"}},
        rule_line(),
        {},
        {{10, "THE FOLLOWING LIST OF SCHED 10 SS PIPE CAN MEET THE ABOVE CRITERIA."}},
        {},
        {{18, "FRICTION HEAD LOSSES LISTED BELOW ARE BASED ON THE"}},
        {{16, "UNIVERSITY OF MAINE CORRELATION OF BRECHT & HELLER DATA."}},
        {},
        {},
    };
}

}  // namespace

// Reads the head losses and computes none, so show_stock_sizing_results must have gone through the
// listed rows first, as run_once has it do.
void print_stock_sizing_report(const RunRecord& run, const StockSizingRun& sizing, std::string_view stock_name) {
    prepare_printer(*run.program, PrinterControl::CondensedOff, 80);
    print_report_lines(report_head(run, sizing, stock_name));
    print_report_lines(heading_lines({&Q.nominal_size, &Q.velocity, &Q.head_loss}));
    print_report_line(rule_line());
    // The chart's bars: each listed size's velocity within the band, its head loss on it.
    StockSizingChart chart{chart_heading(run), sizing.Vmin, sizing.Vmax, {}};
    // Rows count from 1 but V and HL from 0: row 1 reads V[0]. Rows that are not listed are
    // skipped, in the report and the chart alike.
    for (int row = 1; row <= Sch10SizeCount; ++row) {
        if (!stock_row_listed(sizing, row)) continue;
        const auto i = static_cast<std::size_t>(row - 1);
        const float nominal_size = sch10_row(row).nominal_size;
        print_report_line({});
        print_report_line({column_item(Q.nominal_size, nominal_size), column_item(Q.velocity, sizing.V[i]),
                           column_item(Q.head_loss, sizing.HL[i])});
        chart.sizes.push_back({nominal_size, sizing.V[i], sizing.HL[i]});
    }
    set_report_chart(stock_sizing_chart(chart));
    finish_report();
}

}  // namespace tavlor
