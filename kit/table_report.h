// The report skeleton of the three pressure-drop tables: printer preparation, a page header
// with the page number and date, one line per row as the search finds it, a page break.
#pragma once
#include <string_view>
#include <variant>
#include <vector>

#include "console/printer.h"
#include "engineering/flow_table.h"
#include "kit/report.h"
#include "kit/table_program.h"

namespace tavlor {

// Where a row item is printed and its number picture.
struct RowColumn {
    int column;
    std::string_view picture;
};

// What a table program's report is made of; everything else is the same in the three.
struct TableReport {
    const ProgramIdentity& program;  // names the spool file and heads the report
    int rows_per_page;               // a new page starts before row rows_per_page + 1
    std::vector<ReportLine> header;  // the page header below the page number and the date
    RowColumn flow, loss, velocity;
    // The three tables print the nominal size label (as text) and the inside diameter alike.
    int label_column = 26;
    RowColumn diameter{39, "##.###"};
};

// The header of the steam and gas reports below the date: the program and its version, the
// vendor credit, the program's criteria lines between two rules, and the column heads with
// the flow rate's unit.
std::vector<ReportLine> pressure_drop_header(const ProgramIdentity& program, std::vector<ReportLine> criteria,
                                             std::string_view flow_unit);

// The page number and the date at column 35, then the program's header lines.
void print_table_page_header(int page, const TableReport& report);

// One row: the flow rate, the label and inside diameter of its size, the loss and velocity.
void print_table_row(const TableRow& row, const TableReport& report);

// Prints the whole table as the search finds it, each row at once, and tells why it ended.
// The report stays open for the end screen, which closes it.
template <class Search>
TableEnd print_table(Search& search, const TableReport& report) {
    prepare_printer(report.program, PrinterControl::CondensedOff, 80);
    int page = 1;
    print_table_page_header(page, report);
    return for_each_table_row(search, [&](int number, const TableRow& row) {
        if (number > 1 && (number - 1) % report.rows_per_page == 0) {
            page_break();
            print_table_page_header(++page, report);
        }
        print_table_row(row, report);
    });
}

}  // namespace tavlor
