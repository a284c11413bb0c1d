// Reports to a CUPS queue. The files in the spool folder stay the record of a report; the
// queue gets a copy as one job, sent by the print queue's module on a worker thread so that
// the screen stays alive and can say so while a scheduler is slow to answer.
#include "console/print_queue.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <ostream>
#include <vector>

#include "console/keys.h"
#include "console/modules.h"
#include "console/platform.h"
#include "console/queue_module.h"
#include "console/repeat.h"
#include "console/report_pdf.h"
#include "console/screen.h"
#include "console/settings.h"
#include "console/shown_text.h"

namespace tavlor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view PdfPrefix = "cups:";
constexpr std::string_view RawPrefix = "cups-raw:";

// The module that speaks to CUPS, loaded at the first job.
const QueueModule* queue_module(std::string& reason) {
    const QueueModule* module = module_table<QueueModule>("queue", reason);
    if (!module) reason = "the print queue client (CUPS) cannot be loaded: " + reason;
    return module;
}

// Why no job can be sent at all: an empty text when the module is there.
std::string no_queue_client() {
    std::string reason;
    queue_module(reason);
    return reason;
}

// ---- The screen ----

// The rows the queue's messages use: the printing messages' row and those below it, moved up
// as far as the screen needs.
constexpr int MessageRows = 4;
int first_message_row(int lines = MessageRows) { return std::clamp<int>(KeyHintRow, 1, ScreenRows - lines + 1); }

// What the message rows showed before, put back once the program goes on.
struct SavedRows {
    int first = first_message_row();
    std::vector<Cell> cells = std::vector<Cell>(Screen.cells.begin() + (first - 1) * ScreenColumns,
                                                Screen.cells.begin() + (first - 1 + MessageRows) * ScreenColumns);
    void restore() const { std::copy(cells.begin(), cells.end(), Screen.cells.begin() + (first - 1) * ScreenColumns); }
};

// A text in lines that fit the screen, broken between words, its bytes from outside escaped.
std::vector<std::string> wrapped(const std::string& text) {
    constexpr std::size_t Width = ScreenColumns - 2;
    std::vector<std::string> lines;
    std::string rest = shown_text(text);
    while (rest.size() > Width) {
        std::size_t cut = rest.rfind(' ', Width);
        if (cut == std::string::npos || cut == 0) cut = Width;
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
    }
    lines.push_back(rest);
    return lines;
}

// Shows the lines on as many message rows, each blanked first, in the printing messages'
// colours; a line too long for the screen is cut. A queue's name and a scheduler's words come
// from outside: their control bytes are shown escaped (escaping twice changes nothing).
void show_lines(const std::vector<std::string>& lines) {
    set_colour(StatusColours);
    int row = first_message_row(static_cast<int>(lines.size()));
    for (const std::string& line : lines) {
        print_at(row, 1, std::string(ScreenColumns, ' '));
        print_centred(shown_text(line).substr(0, ScreenColumns - 2), "", row++);
    }
}

// The queue as the messages name it: by its name, or as the default one before it is found.
std::string queue_words(const std::string& queue) {
    return queue.empty() ? std::string("the default print queue") : queue;
}
std::string queue_label(const std::string& queue) {
    return queue.empty() ? std::string("The default print queue") : "Print queue " + queue;
}

// Runs the submission on a worker and keeps the screen up to date meanwhile; once it has
// taken longer than the back end's slow time (DeviceTimes), the screen says what it is waiting for.
QueueJob submit_in_view(const PrintQueueChoice& choice, const std::string& file, const std::string& job_name) {
    platform_flush();  // what the screen shows reaches the terminal before the wait
    std::future<QueueJob> pending;
    try {
        pending = std::async(std::launch::async, submit_print_job, choice, file, job_name);
    } catch (const std::system_error& error) {
        return {false, choice.name, 0, std::string("no thread for the job: ") + error.what(), {}};
    }
    auto started = Clock::now();
    bool told = false;
    while (pending.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (!told && Clock::now() - started >= std::chrono::duration<double>(platform_device_times().queue_slow_seconds)) {
            show_lines({"Waiting for " + queue_words(choice.name) + " to take the report..."});
            told = true;
        }
        platform_flush();
    }
    return pending.get();
}

// The PDF the queue is to print, made again with its chart if it is missing (a full disk may
// have been cleared since); empty when it is there.
std::string pdf_ready(const std::string& spool_path, const std::string& pdf, const ChartPage* chart) {
    struct stat status;
    if (::stat(pdf.c_str(), &status) == 0) return "";
    std::string reason = write_report_pdf(spool_path, pdf, chart);
    return reason.empty() ? "" : "its PDF could not be written: " + reason;
}

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Where the charts of the reports that end go: the store of the ReportForQueue prepared, if one
// is and its PDF is to have charts.
ChartStore* KeptCharts = nullptr;

// The queue, CUPS's reason (or why there was nothing to send), where the report is kept and
// what the keys do.
std::vector<std::string> refusal_lines(const QueueJob& job, bool sent, const std::string& report, bool raw) {
    std::vector<std::string> lines =
        wrapped(sent ? queue_label(job.queue) + " did not take the report: " + job.reason
                     : "The report was not sent to " + queue_words(job.queue) + ": " + job.reason);
    lines.resize(std::min<std::size_t>(lines.size(), MessageRows - 2));
    lines.push_back("It is kept in " + std::filesystem::path(report).parent_path().string() + "/ as " +
                    file_name(report) + (raw ? "" : " and .pdf"));
    lines.push_back("Press any key to try again, N to go on without printing it");
    lines.resize(MessageRows);
    return lines;
}

}  // namespace

std::optional<PrintQueueChoice> print_queue_choice(std::string_view setting) {
    if (setting.starts_with(RawPrefix)) return PrintQueueChoice{std::string(setting.substr(RawPrefix.size())), true};
    if (setting.starts_with(PdfPrefix)) return PrintQueueChoice{std::string(setting.substr(PdfPrefix.size())), false};
    return std::nullopt;
}

QueueJob submit_print_job(const PrintQueueChoice& queue, const std::string& file, const std::string& job_name) {
    std::string reason;
    const QueueModule* module = queue_module(reason);
    if (!module) return {false, queue.name, 0, reason, {}};
    return module->submit(queue, file, job_name, platform_device_times().queue_give_up_seconds);
}

void show_report_message(const std::vector<std::string>& lines) {
    std::vector<std::string> shown;
    for (const std::string& line : lines)
        for (std::string& part : wrapped(line)) shown.push_back(std::move(part));
    shown.resize(std::min<std::size_t>(shown.size(), MessageRows));
    show_lines(shown);
    platform_wait(platform_device_times().queue_taken_milliseconds);
}

void send_report_to_queue(const std::string& report, const ChartPage* chart) {
    std::optional<PrintQueueChoice> choice = print_queue_choice(setting_value(Setting::Printer));
    if (!choice || report.empty()) return;
    const std::string file = choice->raw ? report : pdf_path_for(report);
    const SavedRows saved;
    for (;;) {
        saved.restore();  // a new attempt: the last one's message is over
        QueueJob job;
        job.queue = choice->name;
        job.reason = no_queue_client();
        if (job.reason.empty() && !choice->raw) job.reason = pdf_ready(report, file, chart);
        const bool sent = job.reason.empty();
        if (sent) job = submit_in_view(*choice, file, file_name(file));
        if (job.taken) {
            saved.restore();  // the waiting message, if there was one, is over too
            std::vector<std::string> lines{"The report went to " + job.queue + " as job " + std::to_string(job.number)};
            lines.insert(lines.end(), job.waiting.begin(), job.waiting.end());
            show_report_message(lines);
            return;
        }
        show_lines(refusal_lines(job, sent, report, choice->raw));
        read_key();
        if (LastKeyText == "N") {
            saved.restore();
            return;
        }
    }
}

int print_pdf_for_command(std::string_view command, const std::string& queue, const std::string& pdf,
                          std::ostream& err) {
    if (const std::string reason = no_queue_client(); !reason.empty()) {
        err << command << ": " << shown_text(file_name(pdf) + " was not sent to " + queue_words(queue) + ": " + reason) << "\n";
        return 1;
    }
    const QueueJob job = submit_print_job({queue, false}, pdf, file_name(pdf));
    err << command << ": "
        << shown_text(job.taken ? file_name(pdf) + " went to " + job.queue + " as job " + std::to_string(job.number)
                                : queue_label(job.queue) + " did not take " + file_name(pdf) + ": " + job.reason)
        << "\n";
    for (const std::string& line : job.waiting) err << command << ": " << shown_text(line) << "\n";
    return job.taken ? 0 : 1;
}

void keep_report_chart(const ChartPage* chart) {
    if (KeptCharts && chart) KeptCharts->add(*chart);
}

ReportForQueue::ReportForQueue(std::string_view command, std::string queue, std::string job_name)
    : command_(command), queue_(std::move(queue)), job_name_(std::move(job_name)) {}

ReportForQueue::~ReportForQueue() {
    if (KeptCharts == &charts_) KeptCharts = nullptr;
}

void ReportForQueue::prepare(bool keep_copy) {
    const std::string not_sent = "the report was not sent to " + queue_words(queue_) + ": ";
    if (const std::vector<std::string> refusals = settings_refusals({Setting::Paper, Setting::Charts});
        !refusals.empty()) {
        failure_ = not_sent + "its PDF cannot be made: " + refusals.front();
        return;
    }
    failure_ = folder_.make();
    if (!failure_.empty()) return;
    if (charts_wanted()) {
        if (const std::string reason = charts_.open(folder_.path(job_name_ + ".charts")); !reason.empty()) {
            failure_ = not_sent + "its charts cannot be kept: " + reason;
            return;
        }
        KeptCharts = &charts_;
    }
    if (!keep_copy) return;
    copy_.emplace();
    if (const std::string reason = copy_->open(folder_.path(job_name_ + ".prn")); !reason.empty()) {
        failure_ = not_sent + "no copy of it can be kept: " + reason;
        copy_.reset();
    }
}

int ReportForQueue::send(const std::string& output, std::ostream& err) {
    if (!failure_.empty()) return tell(err, failure_, 1);
    const std::string not_sent = "the report was not sent to " + queue_words(queue_) + ": ";
    if (const std::string reason = no_queue_client(); !reason.empty()) return tell(err, not_sent + reason, 1);
    std::string spool = output;
    if (copy_) {
        if (const std::string reason = copy_->commit(); !reason.empty())
            return tell(err, not_sent + "its copy could not be written: " + reason, 1);
        spool = folder_.path(job_name_ + ".prn");
    }
    if (const std::string reason = charts_.read_back(); !reason.empty())
        return tell(err, not_sent + "its charts could not be kept: " + reason, 1);
    const std::string pdf = folder_.path(job_name_ + ".pdf");
    std::string reason = write_report_pdf(spool, pdf, [this] { return charts_.next(); });
    if (reason.empty()) reason = charts_.failure();
    if (!reason.empty()) return tell(err, not_sent + "its PDF could not be made: " + reason, 1);
    const QueueJob job = submit_print_job({queue_, false}, pdf, file_name(pdf));
    if (!job.taken) return tell(err, queue_label(job.queue) + " did not take the report: " + job.reason, 1);
    tell(err, "the report went to " + job.queue + " as job " + std::to_string(job.number), 0);
    for (const std::string& line : job.waiting) tell(err, line, 0);
    return 0;
}

// The folder's files go with it: a message names them by where they were made.
int ReportForQueue::tell(std::ostream& err, std::string message, int status) const {
    for (const auto& [name, words] : {std::pair{job_name_ + ".pdf", "the PDF"}, {job_name_ + ".prn", "the copy"},
                                      {job_name_ + ".charts", "the charts"}}) {
        const std::string path = folder_.path(name);
        for (std::size_t at; folder_.made() && (at = message.find(path)) != std::string::npos;)
            message.replace(at, path.size(), std::string(words) + " in " + folder_.parent());
    }
    err << command_ << ": " << shown_text(message) << "\n";
    return status;
}

}  // namespace tavlor
