// The shared report idioms over the printer spool.
#include "kit/report.h"

#include <algorithm>

#include "console/printer.h"
#include "console/screen.h"
#include "kit/dialog.h"
#include "rules/format.h"
#include "kit/messages.h"

namespace tavlor {

// Builds report lines from items tied to print columns and sends them to the printer spool. The
// building functions only return data; the print functions tab to each item's column, write its
// text and, except for print_report_items, end the line. prepare_printer begins the report and so
// comes before any printing, and finish_report ends it.
ReportItem centred_item(std::string text) {
    // 51 characters give 30 / 2 = column 15, and 52 give 29 / 2 = 14. A text of 80 or more would
    // come out below 1 and is put in column 1.
    const int column = (81 - static_cast<int>(text.size())) / 2;
    return {std::max(column, 1), std::move(text)};
}

void draw_ready_to_print() {
    draw_prompt_box(ReadyToPrintTitle, ScratchEntry, 6, 17, 65);
    print_centred("Please check to insure that your printer is ready", "", 11);
    print_centred("The printing head must be at the top of the sheet", "", 12);
    show_print_hint(16);
}

std::vector<ReportLine> heading_lines(std::initializer_list<const Quantity*> columns) {
    std::vector<ReportLine> lines;
    for (std::size_t line = 0; line < ColumnHeading{}.lines.size(); ++line) {
        ReportLine items;
        for (const Quantity* column : columns) {
            const HeadingText& heading = column->report->heading.lines[line];
            if (!heading.text.empty()) items.push_back({heading.column, std::string(heading.text)});
        }
        // A heading line that none of these columns fills is left out, not printed blank.
        if (!items.empty()) lines.push_back(std::move(items));
    }
    return lines;
}

ReportItem column_item(const Quantity& quantity, double value) {
    // The quantity must have a report column: the pointer is followed without a test.
    const ReportColumn& column = *quantity.report;
    if (column.picture.empty()) return {column.column, format_free(static_cast<float>(value))};
    return {column.column, format_picture(column.picture, value)};
}

ReportItem column_item(const Quantity& quantity, std::string text) { return {quantity.report->column, std::move(text)}; }

void print_report_items(const ReportLine& line) {
    for (const ReportItem& item : line) {
        printer_tab(item.column);
        printer_text(item.text);
    }
}

void print_report_line(const ReportLine& line) {
    print_report_items(line);
    printer_line_end();
}

void print_report_lines(const std::vector<ReportLine>& lines) {
    for (const ReportLine& line : lines) print_report_line(line);
}

void prepare_printer(const ProgramIdentity& program, int control_byte, int width) {
    show_printer_message("Make sure your printer is on-line");
    begin_report(program.name);
    printer_byte(control_byte);  // a failed byte is sent again after the error box
    set_printer_width(width);
    show_printer_message("Now printing report...");
}

void page_break() {
    printer_byte(PrinterControl::FormFeed);
    printer_line_end();
}

void finish_report() {
    // The first feed ends the last printed page; end_report must come after both, while the report
    // is still open for them.
    page_break();
    page_break();
    end_report();
}

}  // namespace tavlor
