// Spool files and printer devices. A spool file is written under a name that says it is
// incomplete and renamed when the report ends, so a report cut short (F1, Esc, a restart, a
// crash) can never pass for a finished one; the finished one gets its PDF beside it.
#include "console/spool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/errors.h"
#include "console/print_queue.h"
#include "console/printer.h"
#include "console/report_pdf.h"

namespace tavlor {
namespace {

// Where the bytes of the current report go.
struct Destination {
    int descriptor = -1;
    bool opened = false;      // opened once in this report: a reopen goes to the same place
    bool regular = false;     // a regular file: kept open through failures, synced at the end
    std::string folder;       // the spool folder of a new spool file; empty for a device
    int copy = 1;             // the spool file's copy number among reports of the same second
    bool named = false;       // renamed as complete: a repeat after a failure only syncs
};
Destination Spool;

// A full disk or quota is the spool's out-of-paper.
bool no_space(int error) { return error == ENOSPC || error == EDQUOT; }
std::int16_t open_error(int error) { return no_space(error) ? OutOfPaper : DeviceUnavailable; }
std::int16_t write_error(int error) { return no_space(error) ? OutOfPaper : DeviceIoError; }

void close_descriptor() {
    if (Spool.descriptor >= 0) ::close(Spool.descriptor);
    Spool.descriptor = -1;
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

// A copy number is taken by a finished report, or by the PDF one left behind.
bool taken(int copy) {
    std::string complete = spool_path(copy, true);
    return exists(complete) || exists(pdf_path_for(complete));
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
        if (errno != EEXIST) throw RunTimeError{open_error(errno)};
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
    if (descriptor < 0) throw RunTimeError{open_error(errno)};
    Printer.path = path;
    return descriptor;
}

void open_destination() {
    // A printer pipe whose reader has gone is a write error (57), not the end of the run.
    std::signal(SIGPIPE, SIG_IGN);
    // Only a device is closed after a failure; it is opened again where the report went.
    if (Spool.opened) {
        Spool.descriptor = open_device(Printer.path);
        return;
    }
    const char* setting = std::getenv("TAVLOR_PRINTER");
    // A report for a print queue is spooled as any other; the queue gets it once it is finished.
    if (!setting || !*setting || print_queue_choice(setting)) {
        Spool.folder = DefaultSpoolFolder;
        if (::mkdir(Spool.folder.c_str(), 0777) != 0 && errno != EEXIST) throw RunTimeError{open_error(errno)};
    } else if (struct stat status; ::stat(setting, &status) == 0 && S_ISDIR(status.st_mode)) {
        Spool.folder = setting;
    }
    int descriptor = Spool.folder.empty() ? open_device(setting) : open_spool_file();
    struct stat status {};
    ::fstat(descriptor, &status);
    Spool.descriptor = descriptor;
    Spool.opened = true;
    Spool.regular = S_ISREG(status.st_mode);
}

// Waits until the device takes bytes again; false when it took none for PrinterStallSeconds.
bool wait_until_writable(std::chrono::steady_clock::time_point last_progress) {
    using namespace std::chrono;
    for (;;) {
        auto left = duration<double>(PrinterStallSeconds) - (steady_clock::now() - last_progress);
        if (left <= duration<double>::zero()) return false;
        pollfd device{Spool.descriptor, POLLOUT, 0};
        int ready = ::poll(&device, 1, static_cast<int>(duration_cast<milliseconds>(left).count()) + 1);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return true;  // the write that follows reports it
    }
}

[[noreturn]] void fail(std::int16_t code) {
    // A device that failed may come back as a new device (a printer switched off and on).
    if (!Spool.regular) close_descriptor();
    throw RunTimeError{code};
}

void sync_destination() {
    if (!Spool.regular) return;
    if (::fsync(Spool.descriptor) != 0) throw RunTimeError{write_error(errno)};
}

// The finished report takes its final name (the next free copy number, should another run
// have taken it meanwhile), and the name reaches the disk as well as the bytes.
void name_as_complete() {
    for (int copy = Spool.copy; !Spool.named && copy <= 9999; ++copy) {
        if (taken(copy)) continue;
        std::string complete = spool_path(copy, true);
        if (::rename(Printer.path.c_str(), complete.c_str()) != 0) throw RunTimeError{write_error(errno)};
        Printer.path = complete;
        Spool.named = true;
    }
    int folder = ::open(Spool.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    int result = ::fsync(folder);
    int error = errno;
    ::close(folder);
    if (result != 0 && error != EINVAL) throw RunTimeError{write_error(error)};
}

}  // namespace

void spool_print(std::string_view piece, std::size_t& through) {
    if (Spool.descriptor < 0) open_destination();
    auto last_progress = std::chrono::steady_clock::now();
    while (through < piece.size()) {
        ssize_t written = ::write(Spool.descriptor, piece.data() + through, piece.size() - through);
        if (written > 0) {
            through += static_cast<std::size_t>(written);
            last_progress = std::chrono::steady_clock::now();
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!wait_until_writable(last_progress)) fail(DeviceTimeout);
        } else {
            fail(write_error(written < 0 ? errno : EIO));
        }
    }
}

void spool_finish() {
    bool spooled = Spool.descriptor >= 0 && !Spool.folder.empty();
    if (Spool.descriptor >= 0) {
        sync_destination();
        if (spooled) name_as_complete();
    }
    close_descriptor();
    Spool = Destination{};
    // A spool file gets its PDF beside it; a device or a file the user named gets the bytes only.
    if (spooled) Printer.pdf_failure = write_report_pdf(Printer.path, pdf_path_for(Printer.path));
}

void spool_abandon() {
    close_descriptor();
    Spool = Destination{};
}

}  // namespace tavlor
