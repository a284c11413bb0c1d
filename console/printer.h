// The line printer: reports go to it as code page 437 bytes placed by print column. Each
// report is one new spool file, or goes to the device or file that TAVLOR_PRINTER names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/chart.h"
#include "console/settings.h"

namespace tavlor {

// A report this run wrote to a spool folder, a device or a file, for the closing text.
struct WrittenReport {
    std::string program;
    std::string path;
    bool spooled = false;   // a spool file of its own in a folder, rather than a device or file
    bool finished = false;  // reached its end; else it stopped short
    bool with_pdf = false;  // its PDF is beside it
};

struct PrinterState {
    int column = 1;           // print column of the next byte of the current line, from 1
    int width = 80;           // line width of the current report (80, or 137 condensed)
    bool in_report = false;   // a report has begun and not ended yet
    std::string program;      // the program printing, which names the spool file
    std::time_t started = 0;  // when the report started printing, which names it too
    std::size_t taken = 0;    // bytes of the current report the printer has taken
    std::string path;         // where the current or last report went (empty in memory)
    std::string pdf_failure;  // why the last report's PDF could not be written, if it could not
    std::string inputs_failure;  // why its run's inputs could not be kept beside it, if they could not
    std::optional<ChartPage> chart;  // the chart page the current or last report's PDF ends with
    std::vector<WrittenReport> written;  // every report of the run that reached a device or file
};
inline thread_local PrinterState Printer;

// Put before ".prn" in the name of a spool file whose report has not reached its end.
inline const char* const IncompleteMark = "-incomplete";

// Starts a report of this program (the printer preparation calls it before the first byte);
// a report still open is abandoned first. The destination is opened by the first write, so
// a report that prints nothing leaves no file.
void begin_report(std::string_view program_name);
void begin_report(std::string_view program_name, std::time_t started);
// Ends the report. A spool file is synced and named as complete, so the report is on disk
// when this returns, and its PDF is written beside it (a PDF that cannot be written is told
// on KeyHintRow and waits for a key; the spool file stays as it is); a device has had every
// byte as it was written. Then the printing messages' row says where the report is, for as
// long as a print queue's job is told, and the report goes to the print queue, if one is set.
void end_report();
// The chart page the report being printed hands over before it ends: its PDF ends with it
// (unless the charts setting is off), beside a spool file and on a print queue. A report
// begins with none; the last one's stays until the next begins.
void set_report_chart(ChartPage chart);
const ChartPage* report_chart();
// Stops a report short of its end (F1, Esc or a restart while it prints): its bytes are kept,
// and a spool file's name says that it is incomplete.
void abandon_report();

// Blanks up to column n; a line already past n is ended first.
void printer_tab(int column);
void printer_text(std::string_view text);
// Carriage return and line feed; the next byte is at column 1.
void printer_line_end();
// The printer's control bytes.
struct PrinterControl {
    static constexpr int CondensedOn = 15;   // condensed print, 137 characters a line
    static constexpr int CondensedOff = 18;  // back to 80 characters a line
    static constexpr int FormFeed = 12;      // the head to the top of the next sheet
};
// A control byte (PrinterControl) sent as a character of the line.
void printer_byte(int code);
// The report layouts keep their lines within the width; a longer line is sent unbroken.
void set_printer_width(int characters);

// A printing message centred on KeyHintRow in StatusColours, over 60 blanks that clear the
// last one; a message is at most 60 characters.
inline constexpr std::size_t PrinterMessageWidth = 60;
void show_printer_message(std::string_view message);

// Where a report is, for the closing text: "printout/KELVIRAN-20261222-153000.prn and .pdf",
// with what became of it when it stopped short or has no PDF; its path's control bytes escaped.
std::string written_report_line(const WrittenReport& report);

// A name from outside as a message shows it, its control bytes escaped, with what is said of
// it, cut from the front of the name to `width` characters: the end of a path tells most.
std::string name_within(const std::string& name, const std::string& said, std::size_t width);

// The spool file name of a report: KELVIRAN-20261222-153000.prn in local time, and for the
// copies after the first (names already taken) KELVIRAN-20261222-153000-2.prn and so on.
std::string spool_file_name(std::string_view program_name, std::time_t started, int copy = 1);

}  // namespace tavlor
