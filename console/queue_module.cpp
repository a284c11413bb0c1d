// The print queue's module: a report sent as one job to a CUPS scheduler, through libcups on
// the thread that calls it. libcups keeps its last error per thread, so the reasons are read
// on that thread too.
#include "console/queue_module.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string_view>
#include <vector>

namespace tavlor {
namespace {

using Clock = std::chrono::steady_clock;

// Everything a submission holds, released whichever way it ends.
struct Submission {
    int file = -1;
    http_t* http = nullptr;
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    double give_up_seconds = 0;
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
        text << "no answer from the print scheduler " << scheduler_name() << " in " << submission.give_up_seconds << " seconds";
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

// The texts of an attribute of the answer, joined by ", "; empty when it has none.
std::string texts_of(ipp_t* answer, const char* name, std::string_view left_out = {}) {
    std::string joined;
    ipp_attribute_t* attribute = ippFindAttribute(answer, name, IPP_TAG_ZERO);
    for (int k = 0; attribute && k < ippGetCount(attribute); ++k) {
        const char* text = ippGetString(attribute, k, nullptr);
        if (!text || !*text || text == left_out || std::string_view(text) == "none") continue;
        joined += (joined.empty() ? "" : ", ") + std::string(text);
    }
    return joined;
}

// The scheduler's answer about the queue, or the job on it (job > 0); nothing when it gives
// none, which leaves the job as taken as it was.
ipp_t* ask_about(Submission& s, const char* uri, int job, const std::vector<const char*>& attributes) {
    ipp_t* request = ippNewRequest(job > 0 ? IPP_OP_GET_JOB_ATTRIBUTES : IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    if (job > 0) ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(attributes.size()), nullptr, attributes.data());
    ipp_t* answer = cupsDoRequest(s.http, request, "/");
    if (answer && failed(ippGetStatusCode(answer))) {
        ippDelete(answer);
        return nullptr;
    }
    return answer;
}

int enum_of(ipp_t* answer, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(answer, name, IPP_TAG_ENUM);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

// Asks once more, now that the queue has the job: a stopped queue ("office is stopped: paper
// jam; job 7 waits there") and a held job are told with the queue's own words.
void ask_why_waiting(Submission& s, QueueJob& job) {
    char built[HTTP_MAX_URI];
    const char* uri = cupsGetOption("printer-uri-supported", s.dest->num_options, s.dest->options);
    if (!uri) {
        httpAssembleURIf(HTTP_URI_CODING_ALL, built, sizeof built, "ipp", nullptr, "localhost", ippPort(),
                         "/printers/%s", s.dest->name);
        uri = built;
    }
    const std::string number = std::to_string(job.number);
    if (ipp_t* queue = ask_about(s, uri, 0, {"printer-state", "printer-state-message", "printer-state-reasons"})) {
        if (enum_of(queue, "printer-state") == IPP_PSTATE_STOPPED) {
            std::string reason = texts_of(queue, "printer-state-message");
            if (reason.empty()) reason = texts_of(queue, "printer-state-reasons", "paused");
            job.waiting.push_back(job.queue + " is stopped" + (reason.empty() ? "" : ": " + reason) + "; job " +
                                  number + " waits there");
        }
        ippDelete(queue);
    }
    if (ipp_t* held = ask_about(s, uri, job.number, {"job-state", "job-state-message", "job-state-reasons"})) {
        if (enum_of(held, "job-state") == IPP_JSTATE_HELD) {
            std::string reason = texts_of(held, "job-state-message");
            if (reason.empty()) reason = texts_of(held, "job-state-reasons");
            job.waiting.push_back("job " + number + " is held on " + job.queue +
                                  (reason.empty() ? "" : ": " + reason) + "; it waits there");
        }
        ippDelete(held);
    }
}

QueueJob submit(const PrintQueueChoice& queue, const std::string& file, const std::string& job_name, double give_up_seconds) {
    QueueJob job;
    job.queue = queue.name;
    Submission s;
    s.give_up_seconds = give_up_seconds;
    s.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(give_up_seconds));
    do s.file = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    while (s.file < 0 && errno == EINTR);
    if (s.file < 0) {
        job.reason = file + " cannot be read: " + std::strerror(errno);
        return job;
    }
    cupsSetServer(nullptr);  // the settings as they are now, not as this thread last read them
    if (!connect_scheduler(s, job.reason) || !find_queue(s, job)) return job;
    job.taken = send_job(s, job, job_name, queue.raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_PDF);
    if (job.taken) ask_why_waiting(s, job);
    return job;
}

}  // namespace
}  // namespace tavlor

// The table the suite's module loader looks up (console/modules.h).
extern "C" [[gnu::visibility("default")]] const tavlor::QueueModule tavlor_module{tavlor::submit};
