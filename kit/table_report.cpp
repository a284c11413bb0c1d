// Page header, column headings and row line of the pressure-drop table reports.
#include "kit/table_report.h"

#include <array>

#include "console/printer.h"
#include "engineering/pipe_tables.h"
#include "kit/program.h"
#include "rules/format.h"

namespace tavlor {
namespace {

std::array<const Quantity*, 5> in_order(const TableColumns& columns) {
    return {&columns.flow, &columns.nominal_size, &columns.inside_diameter, &columns.loss, &columns.velocity};
}

// A number in its column's picture, from its column.
ReportItem value_item(const Quantity& quantity, double value) {
    return {quantity.report->column, format_picture(quantity.report->picture, value)};
}

}  // namespace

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

std::vector<ReportLine> heading_lines(const TableColumns& columns) {
    std::vector<ReportLine> lines;
    for (std::size_t line = 0; line < ColumnHeading{}.lines.size(); ++line) {
        ReportLine items;
        for (const Quantity* column : in_order(columns)) {
            const HeadingText& heading = column->report->heading.lines[line];
            if (!heading.text.empty()) items.push_back({heading.column, std::string(heading.text)});
        }
        if (!items.empty()) lines.push_back(std::move(items));
    }
    return lines;
}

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
        value_item(columns.flow, row.flow),
        {columns.nominal_size.report->column, size.label},
        value_item(columns.inside_diameter, size.inside_diameter),
        value_item(columns.loss, row.loss),
        value_item(columns.velocity, row.velocity),
    });
}

}  // namespace tavlor
