// Reports to a CUPS queue. The files in the spool folder stay the record of a report; the
// queue gets a copy as one job, sent on a worker thread so that the screen stays alive and
// can say so while a scheduler is slow to answer. libcups keeps its last error per thread,
// so the worker reads CUPS's reason itself.
#include "console/print_queue.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <ostream>
#include <sstream>
#include <vector>

#include "console/keys.h"
#include "console/platform.h"
#include "console/repeat.h"
#include "console/report_pdf.h"
#include "console/screen.h"
#include "console/shown_text.h"

namespace tavlor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view PdfPrefix = "cups:";
constexpr std::string_view RawPrefix = "cups-raw:";

// ---- The job, on the worker thread ----

// Everything a submission holds, released whichever way it ends.
struct Submission {
    int file = -1;
    http_t* http = nullptr;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    Clock::time_point deadline;
    ~Submission() {
        if (info) cupsFreeDestInfo(info);
        if (dest) cupsFreeDests(1, dest);
        if (http) httpClose(http);
        if (file >= 0) ::close(file);
    }
};

// libcups asks this whenever the scheduler has been silent for a while: go on waiting until
// the deadline, then give up.
int keep_waiting(http_t*, void* data) { return Clock::now() < static_cast<Submission*>(data)->deadline; }

// The scheduler as CUPS's settings name it: cupsServer() is CUPS_SERVER, or client.conf's
// ServerName, or the local socket; ippPort() the port that goes with a host name.
std::string scheduler_name() {
    std::string server = cupsServer();
    return server.starts_with("/") ? server : server + ":" + std::to_string(ippPort());
}

// CUPS's reason for the request that failed. A failure of the connection itself, or an answer
// that is no print scheduler's, leaves libcups an internal error whose text is whatever errno
// last held ("Success"): that is told as what happened, with the address.
std::string cups_reason(const Submission& submission) {
    if (Clock::now() >= submission.deadline) {
        std::ostringstream text;
        text << "no answer from the print scheduler " << scheduler_name() << " in " << platform_device_times().queue_give_up_seconds << " seconds";
        return text.str();
    }
    const char* text = cupsLastErrorString();
    const std::string words = text && *text ? text : ippErrorString(cupsLastError());
    const http_status_t answer = submission.http ? httpGetStatus(submission.http) : HTTP_STATUS_ERROR;
    if (cupsLastError() == IPP_STATUS_ERROR_INTERNAL && answer == HTTP_STATUS_ERROR) {
        if (words == std::strerror(0))
            return "the print scheduler " + scheduler_name() + " answered with what is not a print scheduler's answer";
        return "the connection to the print scheduler " + scheduler_name() + " failed: " + words;
    }
    if (answer >= HTTP_STATUS_BAD_REQUEST) return "the print scheduler " + scheduler_name() + " answered \"" + words + "\"";
    return words;
}

bool failed(ipp_status_t status) { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }

// Copies the file into the job's document; false when the scheduler stopped taking it.
bool write_document(Submission& s, std::string& reason) {
    std::array<char, 65536> buffer;
    for (;;) {
        ssize_t got = ::read(s.file, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reason = std::string("the report could not be read: ") + std::strerror(errno);
            return false;
        }
        if (got == 0) return true;
        if (cupsWriteRequestData(s.http, buffer.data(), static_cast<std::size_t>(got)) != HTTP_STATUS_CONTINUE) {
            reason = cups_reason(s);
            return false;
        }
    }
}

// Tries a connection to one address until the deadline (or a second, should it be past); 0
// when it is made, else the system's reason.
int try_connect(const sockaddr* address, socklen_t size, int family, Clock::time_point deadline) {
    const int s = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return errno;
    int error = ::connect(s, address, size) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{s, POLLOUT, 0};
        int polled;
        do polled = ::poll(&ready, 1, static_cast<int>(std::max<long long>(wait, 1000)));
        while (polled < 0 && errno == EINTR);
        socklen_t length = sizeof error;
        if (polled == 0) error = ETIMEDOUT;
        else if (polled < 0 || ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    }
    ::close(s);
    return error;
}

// Why the scheduler's local socket takes no connection.
std::string local_failure(const std::string& path, Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return "the print scheduler's socket " + path + " cannot be reached: " + std::strerror(ENAMETOOLONG);
    path.copy(address.sun_path, path.size());
    const int error = try_connect(reinterpret_cast<const sockaddr*>(&address), sizeof address, AF_UNIX, deadline);
    if (error == ENOENT) return "no print scheduler is running: there is no socket " + path;
    if (error == ECONNREFUSED) return "the print scheduler " + path + " refused the connection";
    return "the print scheduler " + path + " cannot be reached" + (error ? std::string(": ") + std::strerror(error) : "");
}

// Why no connection to the scheduler was made, found by trying again without libcups, which
// keeps of its own tries an errno that reads "Host is down" whatever happened.
std::string connection_failure(Clock::time_point deadline) {
    std::string host = cupsServer();
    if (host.starts_with("/")) return local_failure(host, deadline);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int lookup = ::getaddrinfo(host.c_str(), std::to_string(ippPort()).c_str(), &hints, &found);
    if (lookup != 0)
        return "the print scheduler's host " + host + " cannot be found: " +
               (lookup == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(lookup));
    int error = ETIMEDOUT;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        error = try_connect(a->ai_addr, a->ai_addrlen, a->ai_family, deadline);
        if (error == 0 || error == ECONNREFUSED) break;
    }
    ::freeaddrinfo(found);
    const std::string scheduler = "the print scheduler " + scheduler_name();
    if (error == ECONNREFUSED) return scheduler + " refused the connection";
    if (error == ETIMEDOUT) return scheduler + " cannot be reached: it does not answer";
    if (error == 0) return scheduler + " did not take the connection";
    return scheduler + " cannot be reached: " + std::strerror(error);
}

// Connects to that scheduler, and says why not when it cannot.
bool connect_scheduler(Submission& s, std::string& reason) {
    int cancel = 0;
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(s.deadline - Clock::now()).count();
    s.http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr);
    if (s.http && httpReconnect2(s.http, static_cast<int>(std::max<long long>(wait, 1)), &cancel) == 0) {
        httpSetTimeout(s.http, 0.25, keep_waiting, &s);
        return true;
    }
    reason = connection_failure(s.deadline);
    return false;
}

// The queue among the scheduler's destinations, or the user's default one. The list comes
// over this connection, which gives up at the deadline; a name it lacks is asked for once
// more by itself, for CUPS's own word on it, only from a scheduler that has just answered.
bool find_queue(Submission& s, QueueJob& job) {
    cups_dest_t* dests = nullptr;
    int count = cupsGetDests2(s.http, &dests);
    bool answered = count > 0 || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (cups_dest_t* found = cupsGetDest(job.queue.empty() ? nullptr : job.queue.c_str(), nullptr, count, dests))
        cupsCopyDest(found, 0, &s.dest);
    cupsFreeDests(count, dests);
    if (!s.dest && answered) s.dest = cupsGetNamedDest(s.http, job.queue.empty() ? nullptr : job.queue.c_str(), nullptr);
    if (!s.dest) {
        job.reason = cups_reason(s);
        return false;
    }
    job.queue = s.dest->name;
    s.info = cupsCopyDestInfo(s.http, s.dest);
    if (!s.info) job.reason = cups_reason(s);
    return s.info != nullptr;
}

// Creates the job, sends its one document and closes it; a job the scheduler took but whose
// document did not get through is cancelled, so no half report is printed.
bool send_job(Submission& s, QueueJob& job, const std::string& job_name, const char* format) {
    int number = 0;
    if (failed(cupsCreateDestJob(s.http, s.dest, s.info, &number, job_name.c_str(), 0, nullptr))) {
        job.reason = cups_reason(s);
        return false;
    }
    bool sent = cupsStartDestDocument(s.http, s.dest, s.info, number, job_name.c_str(), format, 0, nullptr, 1) ==
                HTTP_STATUS_CONTINUE;
    if (!sent) job.reason = cups_reason(s);
    else sent = write_document(s, job.reason);
    if (sent && failed(cupsFinishDestDocument(s.http, s.dest, s.info))) {
        job.reason = cups_reason(s);
        sent = false;
    }
    if (!sent) {
        // The request that failed may have left the connection in the middle of a reply.
        httpFlush(s.http);
        cupsCancelDestJob(s.http, s.dest, number);
        return false;
    }
    job.number = number;
    return true;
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
        return {false, choice.name, 0, std::string("no thread for the job: ") + error.what()};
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

// The PDF the queue is to print, made again if it is missing (a full disk may have been
// cleared since); empty when it is there.
std::string pdf_ready(const std::string& spool_path, const std::string& pdf) {
    struct stat status;
    if (::stat(pdf.c_str(), &status) == 0) return "";
    std::string reason = write_report_pdf(spool_path, pdf);
    return reason.empty() ? "" : "its PDF could not be written: " + reason;
}

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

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
    QueueJob job;
    job.queue = queue.name;
    Submission s;
    s.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(platform_device_times().queue_give_up_seconds));
    do s.file = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    while (s.file < 0 && errno == EINTR);
    if (s.file < 0) {
        job.reason = file + " cannot be read: " + std::strerror(errno);
        return job;
    }
    cupsSetServer(nullptr);  // the settings as they are now, not as this thread last read them
    if (!connect_scheduler(s, job.reason) || !find_queue(s, job)) return job;
    job.taken = send_job(s, job, job_name, queue.raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_PDF);
    return job;
}

void send_report_to_queue(const std::string& report) {
    const char* setting = std::getenv("TAVLOR_PRINTER");
    std::optional<PrintQueueChoice> choice = setting ? print_queue_choice(setting) : std::nullopt;
    if (!choice || report.empty()) return;
    const std::string file = choice->raw ? report : pdf_path_for(report);
    const SavedRows saved;
    for (;;) {
        saved.restore();  // a new attempt: the last one's message is over
        QueueJob job;
        job.queue = choice->name;
        job.reason = choice->raw ? "" : pdf_ready(report, file);
        const bool sent = job.reason.empty();
        if (sent) job = submit_in_view(*choice, file, file_name(file));
        if (job.taken) {
            saved.restore();  // the waiting message, if there was one, is over too
            show_lines({"The report went to " + job.queue + " as job " + std::to_string(job.number)});
            platform_wait(platform_device_times().queue_taken_milliseconds);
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

std::optional<std::string> print_setting_refusal(std::string_view setting) {
    if (setting != "cups" && setting != "cups-raw") return std::nullopt;
    const std::string name(setting);
    return "TAVLOR_PRINTER=" + name + " names no print queue: write " + name + ":QUEUE, or " + name +
           ": for the default one (./" + name + " is a file of that name)";
}

int print_pdf_for_command(std::string_view command, const std::string& queue, const std::string& pdf,
                          std::ostream& err) {
    const QueueJob job = submit_print_job({queue, false}, pdf, file_name(pdf));
    err << command << ": "
        << shown_text(job.taken ? file_name(pdf) + " went to " + job.queue + " as job " + std::to_string(job.number)
                                : queue_label(job.queue) + " did not take " + file_name(pdf) + ": " + job.reason)
        << "\n";
    return job.taken ? 0 : 1;
}

ReportForQueue::ReportForQueue(std::string_view command, std::string queue, std::string job_name)
    : command_(command), queue_(std::move(queue)), job_name_(std::move(job_name)) {}

void ReportForQueue::prepare(bool keep_copy) {
    failure_ = folder_.make();
    if (!failure_.empty() || !keep_copy) return;
    copy_.emplace();
    if (const std::string reason = copy_->open(folder_.path(job_name_ + ".prn")); !reason.empty()) {
        failure_ = "the report was not sent to " + queue_words(queue_) + ": no copy of it can be kept: " + reason;
        copy_.reset();
    }
}

int ReportForQueue::send(const std::string& output, std::ostream& err) {
    if (!failure_.empty()) return tell(err, failure_, 1);
    const std::string not_sent = "the report was not sent to " + queue_words(queue_) + ": ";
    std::string spool = output;
    if (copy_) {
        if (const std::string reason = copy_->commit(); !reason.empty())
            return tell(err, not_sent + "its copy could not be written: " + reason, 1);
        spool = folder_.path(job_name_ + ".prn");
    }
    const std::string pdf = folder_.path(job_name_ + ".pdf");
    if (const std::string reason = write_report_pdf(spool, pdf); !reason.empty())
        return tell(err, not_sent + "its PDF could not be made: " + reason, 1);
    const QueueJob job = submit_print_job({queue_, false}, pdf, file_name(pdf));
    if (job.taken) return tell(err, "the report went to " + job.queue + " as job " + std::to_string(job.number), 0);
    return tell(err, queue_label(job.queue) + " did not take the report: " + job.reason, 1);
}

// The folder's files go with it: a message names them by where they were made.
int ReportForQueue::tell(std::ostream& err, std::string message, int status) const {
    for (const auto& [name, words] : {std::pair{job_name_ + ".pdf", "the PDF"}, {job_name_ + ".prn", "the copy"}}) {
        const std::string path = folder_.path(name);
        for (std::size_t at; folder_.made() && (at = message.find(path)) != std::string::npos;)
            message.replace(at, path.size(), std::string(words) + " in " + folder_.parent());
    }
    err << command_ << ": " << shown_text(message) << "\n";
    return status;
}

}  // namespace tavlor
