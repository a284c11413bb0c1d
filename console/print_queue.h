// Print queues of CUPS: the TAVLOR_PRINTER values that name one, the job that carries a
// finished report there through libcups, and what the screen says about it.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tavlor {

// A queue a report goes to: cups:QUEUE takes the report's PDF, cups-raw:QUEUE its printer
// bytes as they are. An empty name is the user's default destination (lpstat -d, lpoptions).
struct PrintQueueChoice {
    std::string name;
    bool raw = false;
};
// The queue a TAVLOR_PRINTER value names; nothing for a folder, device or file.
std::optional<PrintQueueChoice> print_queue_choice(std::string_view setting);

// What came of one submission.
struct QueueJob {
    bool taken = false;
    std::string queue;   // the queue's name; the default destination's own once it is found
    int number = 0;      // the job's number on the queue
    std::string reason;  // why the queue did not take it, in CUPS's words where it gave some
};

// Sends the file as one job named job_name to the scheduler CUPS's own settings name
// (CUPS_SERVER, client.conf) and waits for its answer, for up to the back end's give-up time (DeviceTimes).
QueueJob submit_print_job(const PrintQueueChoice& queue, const std::string& file, const std::string& job_name);

// The report that has just ended (its spool file; empty for one printed to memory) goes to
// the queue TAVLOR_PRINTER names, if it names one: the screen says where it went, or why the
// queue did not take it and where the report is kept; then a key tries again (N goes on
// without it). Nothing is sent from a report that stopped short, or one printed to memory.
void send_report_to_queue(const std::string& report);

// tavlor-pdf --print and tavlor-calc --print: sends a PDF, or the PDF of a report's printer
// bytes, to the queue and says so on err under the command's name. Returns the exit status:
// 0 taken, 1 not taken (with CUPS's reason).
int print_pdf_for_command(std::string_view command, const std::string& queue, const std::string& pdf,
                          std::ostream& err);
int print_report_for_command(std::string_view command, const std::string& queue, const std::string& report,
                             const std::string& job_name, std::ostream& err);

}  // namespace tavlor
