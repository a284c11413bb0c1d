// Report idioms the programs share: the printer preparation with its messages on KeyHintRow,
// report lines made of items placed by print column, page breaks and the closing form feeds.
#pragma once
#include <string>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "kit/program.h"
#include "rules/quantity.h"

namespace tavlor {

// The vendor credit line of the report headers.
inline constexpr std::string_view ReportCreditText = "TAVLOR PIPE-FLOW CALCULATION SUITE FOR PIPING DESIGN";
// The vendor credit where it completes a line of the report's own text ("... FROM THE TAVLOR
// SUITE"), short enough to keep that line within 80 columns.
inline constexpr std::string_view ReportShortCreditText = "THE TAVLOR SUITE";

// The screen that offers printing when a program has finished its calculation: the box titled
// "I have completed my calculations and I'm ready to print", the reminder to ready the printer,
// and the print hint on row 16. The caller waits for P.
void draw_ready_to_print();

// One item of a report line: its text, printed from this print column.
struct ReportItem {
    int column;
    std::string text;
};
// A line of items in the order printed; an empty line is just a line end.
using ReportLine = std::vector<ReportItem>;

// An item centred on the 80-column line: L characters start at column ceil((80 - L) / 2), so
// an odd blank goes to the right.
ReportItem centred_item(std::string text);

// Report columns, as a calculation's quantity table declares them (rules/quantity.h): the
// heading lines of columns in their order, top to bottom, a line for each place some column
// fills; and a value in its column, from its print column in its picture (a number without
// one in the free format, a text as it is).
std::vector<ReportLine> heading_lines(std::initializer_list<const Quantity*> columns);
ReportItem column_item(const Quantity& quantity, double value);
ReportItem column_item(const Quantity& quantity, std::string text);

void print_report_line(const ReportLine& line);
// The items of a line without its line end: what is printed next continues the line, and an
// item tabbed back to a column already passed starts a new one.
void print_report_items(const ReportLine& line);
void print_report_lines(const std::vector<ReportLine>& lines);

// The start of a report: "Make sure your printer is on-line", a new report of this program
// (its spool file, named after it), the first control byte (a PrinterControl) and the line
// width, then "Now printing report..." (show_printer_message, of the printer). KeyHintRow is
// read for each message: after a printer error the second message is on the error box's
// status row.
void prepare_printer(const ProgramIdentity& program, int control_byte, int width);

// A form feed as its own line: PrinterControl::FormFeed and a line end.
void page_break();

// Two form feeds, the second ejecting a blank sheet, and the end of the report.
void finish_report();

}  // namespace tavlor
