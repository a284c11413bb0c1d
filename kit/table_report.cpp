// Page header, column headings and row line of the pressure-drop table reports, and the chart
// of their rows.
#include "kit/table_report.h"

#include "console/printer.h"
#include "engineering/pipe_tables.h"
#include "kit/program.h"
#include "rules/format.h"

namespace tavlor {

// Lays out the parts that print_table puts together: the header of each page, a line per row and,
// after the last row, the chart. A TableRow names its pipe only by size_index, so printing and
// charting must be given the same sizes the search ran on.
std::vector<ReportLine> pressure_drop_header(const ProgramIdentity& program, std::vector<ReportLine> criteria) {
    const std::string rule(74, '+');
    std::vector<ReportLine> header{
        {},
        {{8, "THE SOFTWARE USED FOR THESE RESULTS WAS <" + std::string(program.name) + ">, VERSION " +
                 std::string(program.version)}},
        {{4, std::string(ReportCreditText)}},
        {{4, rule}},
    };
    header.insert(header.end(), criteria.begin(), criteria.end());
    header.push_back({{4, rule}});
    return header;
}

// The list of pointers picks the overload in kit/report.h, so this does not call itself.
std::vector<ReportLine> heading_lines(const TableColumns& columns) {
    return heading_lines({&columns.flow, &columns.nominal_size, &columns.inside_diameter, &columns.loss,
                          &columns.velocity});
}

// Page 1 gets this before the search starts, so a table without rows still has its header and
// headings.
void print_table_page_header(int page, const RunRecord& run, const TableReport& report) {
    print_report_line({{35, "PAGE NO." + format_free(static_cast<float>(page))}});
    print_report_line({{35, date_text(run.report_date)}});
    print_report_lines(report.header);
    print_report_lines(heading_lines(report.columns));
    print_report_lines(report.below_headings);
}

void print_table_row(const TableRow& row, const PipeSizes& sizes, const TableReport& report) {
    const PipeSizeEntry& size = sizes[static_cast<std::size_t>(row.size_index)];
    const TableColumns& columns = report.columns;
    print_report_line({
        column_item(columns.flow, row.flow),
        column_item(columns.nominal_size, size.label),
        column_item(columns.inside_diameter, size.inside_diameter),
        column_item(columns.loss, row.loss),
        column_item(columns.velocity, row.velocity),
    });
}

// The label is copied into the row, which can then be kept until the table ends.
FlowTableChartRow table_chart_row(const TableRow& row, const PipeSizes& sizes) {
    return {row.flow, sizes[static_cast<std::size_t>(row.size_index)].label, row.loss, row.velocity};
}

void hand_table_chart(const RunRecord& run, const TableReport& report, std::vector<FlowTableChartRow> rows) {
    // A null page means no chart; print_table tests the same pointer and has then collected no
    // rows.
    if (!report.chart.page) return;
    set_report_chart(report.chart.page({chart_heading(run), report.chart.allowed, std::move(rows)}));
}

}  // namespace tavlor
