// Spool files and printer devices. A spool file is written under a name that says it is
// incomplete and renamed when the report ends, so a report cut short (F1, Esc, a restart, a
// crash) can never pass for a finished one; the finished one gets its PDF and its run's
// inputs beside it. A file or device the user named may be shared by several suites: each
// report holds it locked from its first byte to its end, so reports never interleave there.
#include "console/spool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "console/output_file.h"
#include "console/platform.h"
#include "console/print_queue.h"
#include "console/printer.h"
#include "console/repeat.h"
#include "console/report_pdf.h"
#include "console/screen.h"
#include "console/settings.h"
#include "console/shown_text.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

// How a device shows that it is taking bytes while a write waits for it: a pipe by its count
// of unread bytes going down, a serial line by its output queue going down.
enum class Backlog { Unknown, PipeUnread, OutputQueue };

// How often a write held up by its device looks whether the device is taking bytes, and keeps
// the screen up to date meanwhile.
constexpr int ProgressCheckMilliseconds = 100;

// Where the bytes of the current report go.
struct Destination {
    int descriptor = -1;
    bool opened = false;      // opened once in this report: a reopen goes to the same place
    bool regular = false;     // a regular file: kept open through failures, synced at the end
    std::string folder;       // the spool folder of a new spool file; empty for a device
    int copy = 1;             // the spool file's copy number among reports of the same second
    bool named = false;       // renamed as complete: a repeat after a failure only syncs
    Backlog backlog = Backlog::Unknown;
    std::size_t written = 0;  // bytes the destination has taken in this report
    // Holds the lock on a named file or device for the report's length: a device closed after
    // a failure is opened again under the same lock.
    int lock = -1;
};
Destination Spool;
std::function<std::string()> ReportInputs;  // the running program's inputs, for the finished report

// A full disk or quota is the spool's out-of-paper, and so is the file-size limit (ulimit -f):
// each is put right outside the program, after which the report goes on.
bool no_space(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// A destination that cannot be made or opened: the error box names it and gives the reason.
[[noreturn]] void refuse(const std::string& name, int error) {
    ErrorDetail = name_within(name, ": " + std::generic_category().message(error), ErrorDetailWidth);
    throw RunTimeError{no_space(error) ? OutOfPaper : DeviceUnavailable};
}

void close_descriptor() {
    if (Spool.descriptor >= 0) ::close(Spool.descriptor);
    Spool.descriptor = -1;
}

// The destination as it was before the report: closed, and unlocked for other suites.
void close_destination() {
    close_descriptor();
    if (Spool.lock >= 0) ::close(Spool.lock);
    Spool = Destination{};
}

std::string spool_path(int copy, bool complete) {
    std::string name = spool_file_name(Printer.program, Printer.started, copy);
    if (!complete) name.insert(name.size() - 4, IncompleteMark);
    return (std::filesystem::path(Spool.folder) / name).string();
}

bool exists(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// A copy number is taken by a finished report, or by the PDF or inputs one left behind.
bool taken(int copy) {
    std::string complete = spool_path(copy, true);
    return exists(complete) || exists(pdf_path_for(complete)) || exists(inputs_path_for(complete));
}

// A new file in the folder, under a copy number whose finished name is free too; a name
// already there is never touched.
int open_spool_file() {
    for (int copy = 1; copy <= 9999; ++copy) {
        if (taken(copy)) continue;
        std::string path = spool_path(copy, false);
        int descriptor;
        do descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (descriptor < 0 && errno == EINTR);
        if (descriptor >= 0) {
            Spool.copy = copy;
            Printer.path = path;
            return descriptor;
        }
        if (errno != EEXIST) refuse(Spool.folder, errno);
    }
    throw RunTimeError{DeviceUnavailable};
}

// A device or file the user named. A regular file is appended to, never truncated. A missing
// name is created as a file, except under /dev/, where it is a printer that is not there: a
// plain file in its place would swallow the reports. The descriptor stays non-blocking, so
// that a printer that takes nothing cannot hold the program for ever.
int open_device(const std::string& path) {
    int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!path.starts_with("/dev/")) flags |= O_CREAT;
    int descriptor;
    do descriptor = ::open(path.c_str(), flags, 0666);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) refuse(path, errno);
    Printer.path = path;
    return descriptor;
}

Backlog backlog_of(int descriptor, const struct stat& status) {
    if (S_ISFIFO(status.st_mode)) return Backlog::PipeUnread;
    if (S_ISCHR(status.st_mode) && ::isatty(descriptor)) return Backlog::OutputQueue;
    return Backlog::Unknown;
}

int opened_descriptor() {
    // Only a device is closed after a failure; it is opened again where the report went.
    if (Spool.opened) return open_device(Printer.path);
    const std::string setting = setting_value(Setting::Printer);
    // A report for a print queue is spooled as any other; the queue gets it once it is finished.
    if (setting.empty() || print_queue_choice(setting)) {
        Spool.folder = DefaultSpoolFolder;
        if (::mkdir(Spool.folder.c_str(), 0777) != 0 && errno != EEXIST) refuse(Spool.folder, errno);
    } else if (struct stat status; ::stat(setting.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        Spool.folder = setting;
    }
    int descriptor = Spool.folder.empty() ? open_device(setting) : open_spool_file();
    Spool.opened = true;
    return descriptor;
}

// Whether the report now holds the named file or device. A file system that keeps no locks
// lets the report go as it would without them.
bool lock_taken() {
    if (::flock(Spool.descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    return errno != EWOULDBLOCK && errno != EINTR;
}

// Takes the named file or device for the report. While another report holds it the screen
// says so; a holder that keeps it for the printer stall time (DeviceTimes) is a printer that
// takes nothing, a device timeout, and the box names it. Once taken, the lock is held apart
// from the descriptor written to, which a failure may close.
void lock_destination() {
    using namespace std::chrono;
    if (!lock_taken()) {
        const ScreenState before = Screen;
        const std::string waiting = "Waiting: another report prints to ";
        show_printer_message(waiting + name_within(Printer.path, "", PrinterMessageWidth - waiting.size()));
        const auto started = steady_clock::now();
        const duration<double> limit(platform_device_times().printer_stall_seconds);
        bool taken = false;
        while (!taken && steady_clock::now() - started < limit) {
            platform_flush();
            ::poll(nullptr, 0, ProgressCheckMilliseconds);
            taken = lock_taken();
        }
        Screen = before;
        if (!taken) {
            close_descriptor();  // the next try opens it afresh and waits again
            ErrorDetail = name_within(Printer.path, ": another report is printing there", ErrorDetailWidth);
            throw RunTimeError{DeviceTimeout};
        }
    }
    // Should no descriptor be left for the copy, the one written to holds the lock alone; a
    // device that fails then lets go of it, and takes it again when it is opened again.
    Spool.lock = ::fcntl(Spool.descriptor, F_DUPFD_CLOEXEC, 0);
}

void open_destination() {
    // A printer pipe whose reader has gone is a write error (57), and a spool file that meets
    // the file-size limit a full printer (27): neither is the end of the run.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    platform_flush();  // a device, or a folder on the network, may take its time to open
    int descriptor = opened_descriptor();
    struct stat status {};
    ::fstat(descriptor, &status);
    Spool.descriptor = descriptor;
    Spool.regular = S_ISREG(status.st_mode);
    Spool.backlog = backlog_of(descriptor, status);
    if (Spool.folder.empty() && Spool.lock < 0) lock_destination();
}

// How many of the bytes written the device still holds; -1 when it does not say.
int held_back() {
    int count = -1;
    if (Spool.backlog == Backlog::Unknown) return -1;
    unsigned long request = Spool.backlog == Backlog::PipeUnread ? FIONREAD : TIOCOUTQ;
    return ::ioctl(Spool.descriptor, request, &count) == 0 ? count : -1;
}

// Waits until the device has room again; false when it has made no progress for
// the back end's printer stall time (DeviceTimes). Progress is bytes taken: a pipe read slowly may tell of room only once a
// whole page of it is free, while its count of unread bytes goes down all the time, and a
// printer that takes its bytes slowly is working, not stalled.
bool wait_until_writable(std::chrono::steady_clock::time_point& last_progress) {
    using namespace std::chrono;
    int held = held_back();
    for (;;) {
        platform_flush();  // the screen is up while the printer holds the program
        auto left = duration<double>(platform_device_times().printer_stall_seconds) - (steady_clock::now() - last_progress);
        if (left <= duration<double>::zero()) return false;
        auto slice = std::min<long long>(ProgressCheckMilliseconds, duration_cast<milliseconds>(left).count() + 1);
        pollfd device{Spool.descriptor, POLLOUT, 0};
        int ready = ::poll(&device, 1, static_cast<int>(slice));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return true;  // the write that follows reports it
        int still_held = held_back();
        if (held >= 0 && still_held >= 0 && still_held < held) last_progress = steady_clock::now();
        held = still_held;
    }
}

// A spool file that never got a byte is taken back, so a report that could not print its
// first byte leaves no empty file; the next try makes a new one.
bool discard_empty_spool_file() {
    if (Spool.descriptor < 0 || Spool.folder.empty() || Spool.written > 0) return false;
    close_descriptor();
    ::unlink(Printer.path.c_str());
    Printer.path.clear();
    Spool = Destination{};
    return true;
}

[[noreturn]] void fail(std::int16_t code) {
    // A device that failed may come back as a new device (a printer switched off and on).
    if (!discard_empty_spool_file() && !Spool.regular) close_descriptor();
    throw RunTimeError{code};
}

void sync_destination() {
    if (!Spool.regular) return;
    if (::fsync(Spool.descriptor) != 0) throw RunTimeError{spool_write_error(errno)};
}

// The finished report takes its final name (the next free copy number, should another run
// have taken it meanwhile), and the name reaches the disk as well as the bytes.
void name_as_complete() {
    for (int copy = Spool.copy; !Spool.named && copy <= 9999; ++copy) {
        if (taken(copy)) continue;
        std::string complete = spool_path(copy, true);
        if (::rename(Printer.path.c_str(), complete.c_str()) != 0) throw RunTimeError{spool_write_error(errno)};
        Printer.path = complete;
        Spool.named = true;
    }
    int folder = ::open(Spool.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    int result = ::fsync(folder);
    int error = errno;
    ::close(folder);
    if (result != 0 && error != EINVAL) throw RunTimeError{spool_write_error(error)};
}

// The run's inputs beside the finished spool file, written whole or not at all, never over
// another file (the copy number was taken where its name was free); empty, or why not.
std::string write_report_inputs(const std::string& spool_path) {
    const std::string text = ReportInputs ? ReportInputs() : "";
    if (text.empty()) return "";
    const std::string path = inputs_path_for(spool_path);
    if (exists(path)) return path + ": another file has its name";
    OutputFile file;
    std::string reason = file.open(path);
    if (reason.empty() && !file.write(text.data(), text.size())) reason = file.failure();
    if (reason.empty()) reason = file.commit();
    return reason.empty() ? "" : path + ": " + reason;
}

}  // namespace

std::string inputs_path_for(const std::string& spool_path) {
    std::string path = spool_path;
    if (path.ends_with(".prn")) path.erase(path.size() - 4);
    return path + ".csv";
}

void keep_report_inputs(std::function<std::string()> inputs) { ReportInputs = std::move(inputs); }

std::int16_t spool_write_error(int error) { return no_space(error) ? OutOfPaper : DeviceIoError; }

void spool_print(std::string_view piece, std::size_t& through) {
    if (Spool.descriptor < 0) open_destination();
    auto last_progress = std::chrono::steady_clock::now();
    while (through < piece.size()) {
        ssize_t written = ::write(Spool.descriptor, piece.data() + through, piece.size() - through);
        if (written > 0) {
            through += static_cast<std::size_t>(written);
            Spool.written += static_cast<std::size_t>(written);
            last_progress = std::chrono::steady_clock::now();
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_until_writable(last_progress)) fail(DeviceTimeout);
        } else {
            fail(spool_write_error(written < 0 ? errno : EIO));
        }
    }
}

void spool_finish() {
    const bool opened = Spool.opened;
    const bool spooled = Spool.descriptor >= 0 && !Spool.folder.empty();
    if (Spool.descriptor >= 0) {
        sync_destination();
        if (spooled) name_as_complete();
    }
    close_destination();
    // A spool file gets its inputs and its PDF beside it, with the report's chart; a device or a
    // file the user named gets the bytes only.
    if (spooled) Printer.inputs_failure = write_report_inputs(Printer.path);
    if (spooled) Printer.pdf_failure = write_report_pdf(Printer.path, pdf_path_for(Printer.path), report_chart());
    if (opened) Printer.written.push_back({Printer.program, Printer.path, spooled, true, spooled && Printer.pdf_failure.empty()});
}

void spool_abandon() {
    // What reached the destination is kept and named; a spool file that got nothing is gone.
    if (!discard_empty_spool_file() && Spool.opened && Spool.written > 0)
        Printer.written.push_back({Printer.program, Printer.path, !Spool.folder.empty(), false, false});
    close_destination();
}

}  // namespace tavlor
