// The line printer as a print spool: print columns, the destination of each report, and the
// printer errors its failures raise so that the trap can send the failed piece again.
#include "console/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "console/headless.h"
#include "console/error_box.h"

namespace tavlor {
namespace {

// The name of a report printed without a program having begun one.
constexpr std::string_view UnnamedProgram = "TAVLOR";

// Where the bytes of the current report go.
struct Destination {
    bool memory = false;     // the headless printer
    int descriptor = -1;
    bool opened = false;     // opened once in this report: a reopen goes to the same place
    bool regular = false;    // a regular file: kept open through failures, synced at the end
    std::string folder;      // the spool folder of a new spool file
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

// A new file in the folder; a name already there is never touched, the next copy is taken.
int open_spool_file(const std::string& folder) {
    for (int copy = 1; copy <= 9999;) {
        std::string path = (std::filesystem::path(folder) /
                            spool_file_name(Printer.program, Printer.started, copy)).string();
        int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            Printer.path = path;
            return descriptor;
        }
        if (errno == EEXIST) ++copy;
        else if (errno != EINTR) throw RunTimeError{open_error(errno)};
    }
    throw RunTimeError{DeviceUnavailable};
}

// A device or file the user named. A regular file is appended to, never truncated. A missing
// name is created as a file, except under /dev/, where it is a printer that is not there: a
// plain file in its place would swallow the reports. Opening does not wait, so a pipe that
// nobody reads is an unavailable printer; the writes afterwards wait as a printer's would.
int open_device(const std::string& path) {
    int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (!path.starts_with("/dev/")) flags |= O_CREAT;
    int descriptor;
    do descriptor = ::open(path.c_str(), flags, 0666);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) throw RunTimeError{open_error(errno)};
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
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
    std::string folder;
    if (!setting || !*setting) {
        folder = DefaultSpoolFolder;
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) throw RunTimeError{open_error(errno)};
    } else if (struct stat status; ::stat(setting, &status) == 0 && S_ISDIR(status.st_mode)) {
        folder = setting;
    }
    int descriptor = folder.empty() ? open_device(setting) : open_spool_file(folder);
    struct stat status {};
    ::fstat(descriptor, &status);
    Spool.descriptor = descriptor;
    Spool.opened = true;
    Spool.regular = S_ISREG(status.st_mode);
    Spool.folder = folder;
}

// Sends what is left of the piece; through counts the bytes that got through, so a repeat
// after a failure sends only the rest and no byte reaches the paper twice.
void write_to_destination(std::string_view piece, std::size_t& through) {
    if (Spool.descriptor < 0) open_destination();
    while (through < piece.size()) {
        ssize_t written = ::write(Spool.descriptor, piece.data() + through, piece.size() - through);
        if (written > 0) {
            through += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR) continue;
        int error = written < 0 ? errno : EIO;
        // A device that failed may come back as a new device (a printer switched off and on).
        if (!Spool.regular) close_descriptor();
        throw RunTimeError{write_error(error)};
    }
}

void write_to_memory(std::string_view piece, std::size_t& through) {
    int attempt = ++HeadlessPrinter.writes;
    const PrinterFault& fault = HeadlessPrinter.fault;
    bool fails = fault.first_write > 0 && attempt >= fault.first_write &&
                 (fault.times < 0 || attempt < fault.first_write + fault.times);
    std::size_t count = piece.size() - through;
    if (fails) count = std::min(count, fault.bytes_through);
    HeadlessPrinter.current.append(piece.substr(through, count));
    through += count;
    if (fails) throw RunTimeError{fault.code};
}

void send(std::string_view piece) {
    if (piece.empty()) return;
    if (!Printer.in_report) begin_report(UnnamedProgram);
    std::size_t through = 0;
    repeat_on_error([&] {
        if (Spool.memory) write_to_memory(piece, through);
        else write_to_destination(piece, through);
    });
}

void sync_destination() {
    if (!Spool.regular) return;
    if (::fsync(Spool.descriptor) != 0) throw RunTimeError{write_error(errno)};
    if (Spool.folder.empty()) return;
    // The new file's name must reach the disk as well as its bytes.
    int folder = ::open(Spool.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    int result = ::fsync(folder);
    int error = errno;
    ::close(folder);
    if (result != 0 && error != EINVAL) throw RunTimeError{write_error(error)};
}

}  // namespace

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
    end_report();
    Spool = Destination{};
    Spool.memory = Headless.active && !HeadlessPrinter.real_spool;
    Printer.in_report = true;
    Printer.program = program_name;
    Printer.started = started;
    Printer.path.clear();
    Printer.column = 1;
}

void end_report() {
    if (!Printer.in_report) return;
    if (Spool.memory) {
        HeadlessPrinter.finished.push_back(std::move(HeadlessPrinter.current));
        HeadlessPrinter.current.clear();
    } else if (Spool.descriptor >= 0) {
        repeat_on_error([] { sync_destination(); });
        close_descriptor();
    }
    Spool = Destination{};
    Printer.in_report = false;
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

void reset_printer() {
    close_descriptor();
    Spool = Destination{};
    Printer = PrinterState{};
    HeadlessPrinter = HeadlessPrinterState{};
}

}  // namespace tavlor
