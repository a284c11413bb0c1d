// The report skeleton of the three pressure-drop tables: printer preparation, a page header
// with the page number and date, the five columns' headings, one line per row as the search
// finds it, a page break. The columns are quantities of the program's table, each with its
// report column (heading, print column and picture).
#pragma once
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/printer.h"
#include "engineering/flow_table.h"
#include "kit/report.h"
#include "kit/report_chart.h"
#include "kit/run.h"
#include "kit/table_program.h"
#include "rules/quantity.h"

namespace tavlor {

// The five columns of every table, in their order: the flow rate, the size's nominal label
// (printed as text) and inside diameter, the loss and the velocity.
struct TableColumns {
    const Quantity& flow;
    const Quantity& nominal_size;
    const Quantity& inside_diameter;
    const Quantity& loss;
    const Quantity& velocity;
};

// What the steam and gas tables' columns share: the flow rate's title, the size's label and
// inside diameter whole, and the headings of the pressure drop and the velocity.
inline constexpr HeadingText FlowRateTitle{10, "FLOW RATE"};
inline constexpr ReportColumn NominalSizeColumn{{{HeadingText{}, {24, "NOM DIA"}, {26, "IN."}}}, 26, ""};
inline constexpr ReportColumn InsideDiameterColumn{{{HeadingText{}, {41, "ID s"}, {41, "IN."}}}, 39, "##.###"};
inline constexpr ColumnHeading PressureDropHeading{{HeadingText{}, {54, "PRESS DROP"}, {54, "PSI/100 FT"}}};
inline constexpr ColumnHeading VelocityHeading{{HeadingText{}, {70, "VELOCITY"}, {71, "FT/MIN"}}};
inline constexpr Quantity NominalSize{
    .name = "nominal_size", .unit = units::NominalInches, .report = &NominalSizeColumn};
inline constexpr Quantity InsideDiameter{
    .name = "inside_diameter", .unit = units::Inches, .report = &InsideDiameterColumn};

// The chart page a table's PDF ends with: the program's chart of the rows as printed
// (kit/report_chart.h) and the allowed value it draws as a line. Without a chart, none.
struct TableChart {
    ChartPage (*page)(const FlowTableChart& table) = nullptr;
    double allowed = 0;
};

// What a table program's report is made of; everything else is the same in the three.
struct TableReport {
    int rows_per_page;                       // a new page starts before row rows_per_page + 1
    std::vector<ReportLine> header;          // below the page number and the date
    TableColumns columns;                    // their headings follow the header
    std::vector<ReportLine> below_headings;  // between the headings and the rows
    TableChart chart = {};                   // the chart page, for a program that gives one
};

// The header of the steam and gas reports below the date: the program and its version, the
// vendor credit, and the program's criteria lines between two rules; below their headings
// comes a blank line.
std::vector<ReportLine> pressure_drop_header(const ProgramIdentity& program, std::vector<ReportLine> criteria);
inline const std::vector<ReportLine> PressureDropBelowHeadings = {{}};

// The five columns' heading lines (heading_lines of kit/report.h).
std::vector<ReportLine> heading_lines(const TableColumns& columns);

// The page number and the date at column 35, then the program's header, its columns' headings
// and the lines below them.
void print_table_page_header(int page, const RunRecord& run, const TableReport& report);

// One row: each column's value in its report column.
void print_table_row(const TableRow& row, const PipeSizes& sizes, const TableReport& report);

// A row as the chart takes it: the flow, the size's label, the loss and the velocity.
FlowTableChartRow table_chart_row(const TableRow& row, const PipeSizes& sizes);

// Hands the chart of the rows printed to the printer, for the report's PDF, when the report
// has a chart.
void hand_table_chart(const RunRecord& run, const TableReport& report, std::vector<FlowTableChartRow> rows);

// Prints the whole table as the search finds it in the run's sizes, each row at once, and
// tells why it ended; the spool file is named after the run's program. The rows are kept for
// the chart, when the report has one (88 at most), which the printer has once the last row is
// printed. The report stays open for the end screen, which closes it.
template <class Search>
TableEnd print_table(const RunRecord& run, Search& search, const TableReport& report) {
    prepare_printer(*run.program, PrinterControl::CondensedOff, 80);
    int page = 1;
    print_table_page_header(page, run, report);
    std::vector<FlowTableChartRow> charted;
    const TableEnd end = for_each_table_row(search, run.sizes, [&](int number, const TableRow& row) {
        if (number > 1 && (number - 1) % report.rows_per_page == 0) {
            page_break();
            print_table_page_header(++page, run, report);
        }
        print_table_row(row, run.sizes, report);
        if (report.chart.page) charted.push_back(table_chart_row(row, run.sizes));
    });
    hand_table_chart(run, report, std::move(charted));
    return end;
}

}  // namespace tavlor
