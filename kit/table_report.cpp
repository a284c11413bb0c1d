// Page header and row line of the pressure-drop table reports.
#include "kit/table_report.h"

#include "console/printer.h"
#include "engineering/pipe_tables.h"
#include "kit/program.h"
#include "rules/format.h"

namespace tavlor {

std::vector<ReportLine> pressure_drop_header(const ProgramIdentity& program, std::vector<ReportLine> criteria,
                                             std::string_view flow_unit) {
    const std::string rule(74, '+');
    std::vector<ReportLine> header{
        {},
        {{8, "THE SOFTWARE USED FOR THESE RESULTS WAS <" + std::string(program.name) + ">, VERSION " +
                 std::string(program.version)}},
        {{4, std::string(ReportCreditText)}},
        {{4, rule}},
    };
    header.insert(header.end(), criteria.begin(), criteria.end());
    header.insert(header.end(), {
        {{4, rule}},
        {{10, "FLOW RATE"}, {24, "NOM DIA"}, {41, "ID s"}, {54, "PRESS DROP"}, {70, "VELOCITY"}},
        {{10, std::string(flow_unit)}, {26, "IN."}, {41, "IN."}, {54, "PSI/100 FT"}, {71, "FT/MIN"}},
        {},
    });
    return header;
}

void print_table_page_header(int page, const TableReport& report) {
    print_report_line({{35, "PAGE NO." + format_free(static_cast<float>(page))}});
    print_report_line({{35, date_text()}});
    print_report_lines(report.header);
}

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
