// Print columns and the life of a report; the bytes go to the platform's printer, and a
// failed write is sent again after the error box, so the report goes on where it stopped.
#include "console/printer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/keys.h"
#include "console/platform.h"
#include "console/print_queue.h"
#include "console/repeat.h"
#include "console/screen.h"
#include "console/shown_text.h"

namespace tavlor {
namespace {

// The name of a report printed without a program having begun one.
constexpr std::string_view UnnamedProgram = "TAVLOR";

// The report itself is safe; only its copy as a PDF, or its run's inputs, is missing, so the
// user is told and goes on.
void tell_missing_copy(std::string_view what, const std::string& reason) {
    set_colour(StatusColours);
    print_centred("The report is printed, but " + std::string(what) + ". Press any key", "", KeyHintRow);
    print_centred(reason.substr(0, 78), "", KeyHintRow + 1 <= ScreenRows ? KeyHintRow + 1 : KeyHintRow - 1);
    read_key();
}

// The finished report is named as a print queue's job is: the user can find it.
void tell_report_place(const WrittenReport& report) {
    const std::string said = report.spooled ? "The report is in " : "The report went to ";
    const std::size_t room = ScreenColumns - 2 - said.size();
    show_report_message({said + (report.spooled && report.with_pdf ? name_within(report.path, " and .pdf", room)
                                                                   : name_within(report.path, "", room))});
}

// A printer operation, run again after the error box until it goes through. Once the printer
// has taken bytes of the report, the report's printing screen is up: the box goes with its key
// and the screen comes back as it was under the box, for the rest of the report. Before that
// the printer preparation is still under way, and its next message lands on the box's status
// row, as the trap intends.
template <class Operation>
void print_through_errors(Operation&& operation) {
    std::optional<ScreenState> printing;
    for (std::int16_t code; (code = error_code_of(operation)) != 0;) {
        if (!printing) printing = Screen;
        repeat_or_unwind(code);
        if (Printer.taken == 0) continue;
        Screen = *printing;
        platform_flush();  // the box is gone as soon as its key is read
    }
}

void send(std::string_view piece) {
    if (piece.empty()) return;
    if (!Printer.in_report) begin_report(UnnamedProgram);
    std::size_t through = 0;
    print_through_errors([&] { platform_print(piece, through); });
    Printer.taken += piece.size();
}

}  // namespace

std::string name_within(const std::string& name, const std::string& said, std::size_t width) {
    std::string shown = shown_text(name);
    const std::size_t room = width > said.size() ? width - said.size() : 0;
    if (shown.size() > room) shown = room > 3 ? "..." + shown.substr(shown.size() - (room - 3)) : "";
    return shown + said;
}

std::string written_report_line(const WrittenReport& report) {
    const std::string path = shown_text(report.path);
    const std::string stopped = report.finished ? "" : "stopped before its end";
    if (report.spooled) {
        if (!report.finished) return path + " (" + stopped + ")";
        return path + (report.with_pdf ? " and .pdf" : " (its PDF could not be written)");
    }
    return path + " (a report of " + report.program + (report.finished ? "" : ", " + stopped) + ")";
}

std::string spool_file_name(std::string_view program_name, std::time_t started, int copy) {
    std::tm local{};
    localtime_r(&started, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string(program_name) + '-' + stamp;
    if (copy > 1) name += '-' + std::to_string(copy);
    return name + ".prn";
}

void begin_report(std::string_view program_name) { begin_report(program_name, std::time(nullptr)); }

void begin_report(std::string_view program_name, std::time_t started) {
    abandon_report();
    Printer.in_report = true;
    Printer.program = program_name;
    Printer.started = started;
    Printer.path.clear();
    Printer.column = 1;
    Printer.taken = 0;
    Printer.chart.reset();
}

void set_report_chart(ChartPage chart) { Printer.chart = std::move(chart); }

const ChartPage* report_chart() { return Printer.chart ? &*Printer.chart : nullptr; }

void end_report() {
    if (!Printer.in_report) return;
    Printer.pdf_failure.clear();
    Printer.inputs_failure.clear();
    const std::size_t written_before = Printer.written.size();
    print_through_errors([] { platform_finish_report(); });
    Printer.in_report = false;
    if (!Printer.pdf_failure.empty()) tell_missing_copy("its PDF could not be written", Printer.pdf_failure);
    if (!Printer.inputs_failure.empty()) tell_missing_copy("its inputs could not be kept", Printer.inputs_failure);
    if (Printer.written.size() > written_before) tell_report_place(Printer.written.back());
    keep_report_chart(report_chart());
    send_report_to_queue(Printer.path, report_chart());
}

void abandon_report() {
    if (!Printer.in_report) return;
    Printer.in_report = false;
    platform_abandon_report();
}

void printer_tab(int column) {
    column = std::max(column, 1);
    std::string piece;
    if (Printer.column > column) piece = "\r\n";
    int from = piece.empty() ? Printer.column : 1;
    piece.append(static_cast<std::size_t>(column - from), ' ');
    send(piece);
    Printer.column = column;
}

void printer_text(std::string_view text) {
    send(text);
    Printer.column += static_cast<int>(text.size());
}

void printer_line_end() {
    send("\r\n");
    Printer.column = 1;
}

void printer_byte(int code) {
    if (code < 0 || code > 255) throw RunTimeError{IllegalFunctionCall};
    send(std::string(1, static_cast<char>(code)));
    Printer.column += 1;
}

void set_printer_width(int characters) {
    if (characters < 1 || characters > 255) throw RunTimeError{IllegalFunctionCall};
    Printer.width = characters;
}

void show_printer_message(std::string_view message) {
    set_colour(StatusColours);
    print_centred(std::string(PrinterMessageWidth, ' '), "", KeyHintRow);
    print_centred(message, "", KeyHintRow);
}

}  // namespace tavlor
