// The line printer: reports go to it as code page 437 bytes placed by print column. Each
// report is one new spool file, or goes to the device or file that TAVLOR_PRINTER names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace tavlor {

struct PrinterState {
    int column = 1;           // print column of the next byte of the current line, from 1
    int width = 80;           // line width of the current report (80, or 137 condensed)
    bool in_report = false;   // a report has begun and not ended yet
    std::string program;      // the program printing, which names the spool file
    std::time_t started = 0;  // when the report started printing, which names it too
    std::size_t taken = 0;    // bytes of the current report the printer has taken
    std::string path;         // where the current or last report went (empty in memory)
    std::string pdf_failure;  // why the last report's PDF could not be written, if it could not
};
inline PrinterState Printer;

// Where the report goes when TAVLOR_PRINTER is not set: this folder of the current directory.
inline const char* const DefaultSpoolFolder = "printout";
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
// byte as it was written.
void end_report();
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

// The spool file name of a report: KELVIRAN-20261222-153000.prn in local time, and for the
// copies after the first (names already taken) KELVIRAN-20261222-153000-2.prn and so on.
std::string spool_file_name(std::string_view program_name, std::time_t started, int copy = 1);

}  // namespace tavlor
