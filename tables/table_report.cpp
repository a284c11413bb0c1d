// Page header and row line of the pressure-drop table reports.
#include "tables/table_report.h"

#include "console/format.h"
#include "console/printer.h"
#include "pipedata/pipe_tables.h"

namespace tavlor {

// The page number and the date are made anew at each call, while the lines of report.header are
// the same on every page.
void print_table_page_header(int page, const TableReport& report) {
    print_report_line({{35, "PAGE NO." + format_free(static_cast<float>(page))}});
    print_report_line({{35, date_text()}});
    print_report_lines(report.header);
}

// The row holds only an index for its pipe: label and inside diameter are looked up here. The
// index counts from 0 and must lie within PipeSizeTable.
void print_table_row(const TableRow& row, const TableReport& report) {
    const PipeSizeEntry& size = PipeSizeTable[static_cast<std::size_t>(row.size_index)];
    print_report_line({
        {report.flow.column, format_picture(report.flow.picture, row.flow)},
        {report.label_column, size.label},
        {report.diameter.column, format_picture(report.diameter.picture, size.inside_diameter)},
        {report.loss.column, format_picture(report.loss.picture, row.loss)},
        {report.velocity.column, format_picture(report.velocity.picture, row.velocity)},
    });
}

}  // namespace tavlor
