// Print queues of CUPS: the printer settings that name one, the job that carries a finished
// report there (through libcups, in a module loaded at the first job), and what the screen
// and the commands say about it on the printing messages' rows and standard error.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/chart.h"
#include "console/chart_store.h"
#include "console/output_file.h"
#include "console/print_folder.h"
#include "console/queue_module.h"

namespace tavlor {

// The queue a printer setting names; nothing for a folder, device or file.
std::optional<PrintQueueChoice> print_queue_choice(std::string_view setting);

// Sends the file as one job named job_name to the scheduler CUPS's own settings name
// (CUPS_SERVER, client.conf) and waits for its answer, for up to the back end's give-up time (DeviceTimes).
// libcups is loaded with the print queue's module at the first job; when it cannot be, the
// job is not taken and the reason says so.
QueueJob submit_print_job(const PrintQueueChoice& queue, const std::string& file, const std::string& job_name);

// Lines on the printing messages' row and those below it, each over the whole width, for as
// long as a queue's job is told (DeviceTimes); they stay until the program draws over them.
void show_report_message(const std::vector<std::string>& lines);

// The report that has just ended (its spool file; empty for one printed to memory) goes to
// the queue the printer setting names, if it names one: the screen says where it went, or why the
// queue did not take it and where the report is kept; then a key tries again (N goes on
// without it). Nothing is sent from a report that stopped short, or one printed to memory.
// Its PDF, should it be missing, is made again with the report's chart, if it has one.
void send_report_to_queue(const std::string& report, const ChartPage* chart);

// A report that has just ended, and its chart (nothing for none): while a ReportForQueue is
// prepared, the chart is kept for the PDF it sends. The printer tells each report's end here,
// since each case of a command prints on a printer of its own.
void keep_report_chart(const ChartPage* chart);

// tavlor-pdf --print: sends the PDF it wrote to the queue and says so on err under the
// command's name, with why the job waits there, if it does. Returns the exit status: 0
// taken, 1 not taken (with the reason).
int print_pdf_for_command(std::string_view command, const std::string& queue, const std::string& pdf,
                          std::ostream& err);

// tavlor-calc --print: a report that goes to a queue once it is whole. Its PDF is made in a
// private temporary folder (PrintFolder) from the finished output file or, for a report
// written where it cannot be read back (standard output, a device), from a copy of its bytes
// kept there as they are written; the folder goes however the command ends. The PDF ends with
// the chart of each report of it that has one, in their order (keep_report_chart), kept in
// the folder until it is drawn. One is prepared at a time.
class ReportForQueue {
public:
    ReportForQueue(std::string_view command, std::string queue, std::string job_name);
    ReportForQueue(const ReportForQueue&) = delete;
    ReportForQueue& operator=(const ReportForQueue&) = delete;
    ~ReportForQueue();
    // Makes the folder and, when asked, the file of the copy, and keeps the charts of the
    // reports that end from now on; a failure is told by send(), and so is a paper or charts
    // setting the PDF cannot be made with.
    void prepare(bool keep_copy);
    // The file the copy is written to, or nothing when none is kept.
    OutputFile* copy() { return copy_ ? &*copy_ : nullptr; }
    // Sends the report, the copy when one is kept, else the finished output file, and says
    // on err what came of it, with why the job waits, if it does. Returns the exit status: 0
    // taken, 1 not sent or not taken.
    int send(const std::string& output, std::ostream& err);

private:
    int tell(std::ostream& err, std::string message, int status) const;

    std::string command_, queue_, job_name_;
    PrintFolder folder_;
    std::string failure_;  // why there is no folder or no copy
    std::optional<OutputFile> copy_;
    ChartStore charts_;  // of the reports ended since prepare(), kept in the folder
};

}  // namespace tavlor
