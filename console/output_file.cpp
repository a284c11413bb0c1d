// Writing a file whole under a temporary name and renaming it into place, or in place when
// it is a device or must keep its other names; the temporaries a signal or exit() removes.
#include "console/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "console/file_bytes.h"

namespace tavlor {
namespace {

std::string cannot_write(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path finally names: each link along the way followed from its own folder, as
// the system follows it; a dangling link names the file it would create. Sets error to ELOOP
// for links that never end.
std::string link_target(std::string path, int& error) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        char link[PATH_MAX];
        const ssize_t size = ::readlink(path.c_str(), link, sizeof link);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof link) {
            error = size < 0 ? errno : ENAMETOOLONG;
            return path;
        }
        const std::string next(link, static_cast<std::size_t>(size));
        path = next.front() == '/' ? next : folder_of(path) + "/" + next;
    }
    error = ELOOP;
    return path;
}

// Whether a link leads into the process's own descriptors (/dev/stdout, /proc/self/fd/1): it
// names a file already open, wherever that is, not a place in a folder.
bool reaches_descriptor(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        if (path.starts_with("/proc/") || path.starts_with("/dev/fd/")) return true;
        struct stat status {};
        char link[PATH_MAX];
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return false;
        const ssize_t size = ::readlink(path.c_str(), link, sizeof link);
        if (size <= 0 || static_cast<std::size_t>(size) >= sizeof link) return false;
        const std::string next(link, static_cast<std::size_t>(size));
        path = next.front() == '/' ? next : folder_of(path) + "/" + next;
    }
    return false;
}

// Twelve letters and digits from the system's random source: a name no one can guess ahead.
std::string random_letters() {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[12];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0) got += static_cast<std::size_t>(n);
        else if (errno != EINTR) break;
    }
    std::string text;
    for (unsigned char b : bytes) text += Letters[b % (sizeof Letters - 1)];
    return text;
}

std::string base_name(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void sync_folder(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

// The folders a temporary of an output written in place may be made in: its own, then TMPDIR
// when that names a folder by its full path, then /tmp.
std::array<std::string, 3> temporary_folders(const std::string& own) {
    const char* setting = std::getenv("TMPDIR");
    return {own, setting && setting[0] == '/' ? setting : "/tmp", "/tmp"};
}

// The named temporaries of the process, which a signal that ends it, or exit(), removes. A
// signal handler may do no more than unlink what was laid out for it, so each is kept as a
// full path formed beforehand, with the process that made it (a child that a fork made ends
// without touching its parent's files).
enum SlotState : int { Free, Filling, Live };
struct TemporarySlot {
    std::atomic<int> state{Free};
    pid_t owner = 0;
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler reads the slots' states");
constexpr int TemporarySlots = 8;
TemporarySlot Temporaries[TemporarySlots];
int LiveTemporaries = 0;

// The signals whose default action ends the process, which it may be sent as it writes.
constexpr std::array<int, 12> EndingSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM,
                                                 SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGABRT};
struct sigaction Before[NSIG];  // each one's action before the removal was put in front of it
bool Installed[NSIG];

void remove_temporaries() {
    const pid_t self = ::getpid();
    for (TemporarySlot& slot : Temporaries)
        if (slot.state.load() == Live && slot.owner == self) ::unlink(slot.path);
}

// Removes the temporaries, then does what the signal did before: the default action (the
// signal raised again is delivered as the handler returns), or the handler that was there,
// such as the terminal's, which ends the run in its own way.
void on_ending_signal(int number, siginfo_t* info, void* context) {
    const int saved = errno;
    remove_temporaries();
    const struct sigaction before = Before[number];
    ::sigaction(number, &before, nullptr);
    if (before.sa_handler == SIG_DFL) ::raise(number);  // an ignored signal is never taken over
    else if (before.sa_flags & SA_SIGINFO) before.sa_sigaction(number, info, context);
    else before.sa_handler(number);
    errno = saved;
}

sigset_t ending_signal_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : EndingSignals) sigaddset(&set, number);
    return set;
}

// A signal that is ignored stays ignored.
void put_removal_in_front() {
    struct sigaction removal {};
    removal.sa_sigaction = on_ending_signal;
    removal.sa_flags = SA_SIGINFO | SA_RESTART;
    removal.sa_mask = ending_signal_set();
    for (int number : EndingSignals) {
        struct sigaction current {};
        Installed[number] = false;
        if (::sigaction(number, nullptr, &current) != 0) continue;
        if (current.sa_handler == SIG_IGN) continue;
        Before[number] = current;
        Installed[number] = ::sigaction(number, &removal, nullptr) == 0;
    }
}

// Each signal's action as it was, unless something has put another in the removal's place.
void take_removal_away() {
    for (int number : EndingSignals) {
        struct sigaction current {};
        if (Installed[number] && ::sigaction(number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) &&
            current.sa_sigaction == on_ending_signal)
            ::sigaction(number, &Before[number], nullptr);
        Installed[number] = false;
    }
}

// The ending signals held off while a temporary is made and kept, so that one comes either
// before the file exists or after it is kept for removal.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        const sigset_t set = ending_signal_set();
        ::sigprocmask(SIG_BLOCK, &set, &before_);
    }
    ~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// Keeps a temporary just made for removal; its slot, or -1 when it cannot be kept (every slot
// taken, a path too long), the file then written all the same.
int keep_for_removal(const std::string& path) {
    std::string full = path;
    if (full.front() != '/') {
        char folder[PATH_MAX];
        if (!::getcwd(folder, sizeof folder)) return -1;
        full = std::string(folder) + "/" + path;
    }
    if (full.size() >= PATH_MAX) return -1;
    [[maybe_unused]] static const bool removed_at_exit = std::atexit(remove_temporaries) == 0;
    for (int k = 0; k < TemporarySlots; ++k) {
        TemporarySlot& slot = Temporaries[k];
        int expected = Free;
        if (!slot.state.compare_exchange_strong(expected, Filling)) continue;
        std::memcpy(slot.path, full.c_str(), full.size() + 1);
        slot.owner = ::getpid();
        slot.state.store(Live);
        if (LiveTemporaries++ == 0) put_removal_in_front();
        return k;
    }
    return -1;
}

void forget_removal(int slot) {
    if (slot < 0) return;
    Temporaries[slot].state.store(Free);
    if (--LiveTemporaries == 0) take_removal_away();
}

// Copies every byte from `from`'s start into `to`, which is emptied first; the bytes copied
// are counted in `copied`.
int copy_file(int from, int to, std::size_t& copied) {
    if (::lseek(from, 0, SEEK_SET) != 0 || ::ftruncate(to, 0) != 0) return errno;
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        if (const int error = write_whole(to, block, static_cast<std::size_t>(got), copied)) return error;
    }
}

}  // namespace

OutputFile::~OutputFile() { abandon(); }

std::string OutputFile::open(const std::string& path) {
    abandon();
    // A file-size limit is a write that fails with its reason (EFBIG), not the end of the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    path_ = path;
    direct_ = unnamed_ = in_place_ = false;
    mode_ = -1;
    error_ = 0;
    if (path.empty()) return "an empty file name cannot be written";
    int error = 0;
    struct stat link {}, status {};
    const bool is_link = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    if (::stat(path.c_str(), &status) == 0) {
        const bool regular = S_ISREG(status.st_mode);
        if (!regular || (is_link && reaches_descriptor(path))) {
            // A device, FIFO or socket takes the bytes where it is, and so does a file that is
            // already open as standard output (/dev/stdout), after what it holds, as the shell
            // opened it; a folder is refused by open.
            direct_ = true;
            descriptor_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_APPEND : 0));
            return descriptor_ < 0 ? cannot_write(path, errno) : std::string();
        }
        // A file the user has protected from writing stays so, as the shell's > keeps it.
        if (::access(path.c_str(), W_OK) != 0) return cannot_write(path, errno);
        mode_ = static_cast<int>(status.st_mode & 07777);
        owner_ = status.st_uid;
        group_ = status.st_gid;
        target_ = path;
        if (is_link) {
            char* real = ::realpath(path.c_str(), nullptr);
            if (!real) return cannot_write(path, errno);
            target_ = real;
            std::free(real);
        }
        folder_ = folder_of(target_);
        // Every other name of the file sees the new bytes, as with the shell's >.
        if (status.st_nlink > 1) return open_in_place();
        error = open_temporary(folder_);
        // A folder that lets no new file in: the file itself may still be written.
        if (error == EACCES || error == EPERM) return open_in_place();
        return error == 0 ? std::string() : cannot_write(path, error);
    }
    if (errno != ENOENT) return cannot_write(path, errno);
    // A new file, or the file a dangling link names, which the link then reaches.
    target_ = is_link ? link_target(path, error) : path;
    if (error != 0) return cannot_write(path, error);
    folder_ = folder_of(target_);
    error = open_temporary(folder_);
    return error == 0 ? std::string() : cannot_write(path, error);
}

// The file is kept, opened for writing now so that a refusal comes before any output is
// made; the output goes to a temporary of its own until commit().
std::string OutputFile::open_in_place() {
    in_place_ = true;
    target_descriptor_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (target_descriptor_ < 0) return cannot_write(path_, errno);
    int error = 0;
    for (const std::string& folder : temporary_folders(folder_))
        if ((error = open_temporary(folder)) == 0) break;
    return error == 0 ? std::string() : cannot_write(path_, error);
}

// A temporary in the folder: unnamed where the system allows it and can name it at the end,
// so that a run stopped by any means leaves nothing behind; otherwise a new file under an
// unpredictable name, created only if that name is free and never through a link there, and
// kept for removal. A temporary that replaces a file gets its owner, group and mode; one for
// an output written in place is the process's alone.
int OutputFile::open_temporary(const std::string& folder) {
    const mode_t mode = in_place_ ? 0600 : 0666;
    if (::access("/proc/self/fd", X_OK) == 0) {
        descriptor_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
        if (descriptor_ >= 0) unnamed_ = true;
        else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    for (int attempt = 0; descriptor_ < 0 && attempt < 100; ++attempt) {
        const EndingSignalsHeld held;
        name_temporary(folder);
        descriptor_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor_ >= 0) {
            slot_ = keep_for_removal(temporary_);
            break;
        }
        const int error = errno;
        temporary_.clear();
        if (error != EEXIST) return error;
    }
    if (descriptor_ < 0) return EEXIST;
    if (!in_place_ && mode_ >= 0) {
        // The owner and group go first, as a change of owner clears the set-user-ID bits;
        // a process that may not give them leaves its own.
        [[maybe_unused]] const int owned = ::fchown(descriptor_, owner_, group_);
        ::fchmod(descriptor_, static_cast<mode_t>(mode_));
    }
    return 0;
}

void OutputFile::name_temporary(const std::string& folder) {
    temporary_ = folder + "/." + base_name(target_) + "." + random_letters();
}

bool OutputFile::write(const void* data, std::size_t size) {
    if (error_ != 0 || descriptor_ < 0) {
        if (error_ == 0) error_ = EBADF;
        return false;
    }
    std::size_t written = 0;
    error_ = write_whole(descriptor_, static_cast<const char*>(data), size, written);
    return error_ == 0;
}

std::string OutputFile::failure() const { return error_ == 0 ? std::string() : std::strerror(error_); }

// The finished temporary takes the file's place. Where the folder lets the file be written
// but not replaced (a folder with the sticky bit, the file another user's), it is written in
// place instead.
int OutputFile::commit_replaced(std::string& reason) {
    if (::fsync(descriptor_) != 0) return errno;
    if (unnamed_) {
        // The finished file gets its name only now, a name free at this moment: linkat never
        // replaces nor follows what is there.
        const std::string handle = "/proc/self/fd/" + std::to_string(descriptor_);
        for (int attempt = 0; temporary_.empty() && attempt < 100; ++attempt) {
            const EndingSignalsHeld held;
            name_temporary(folder_);
            if (::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                slot_ = keep_for_removal(temporary_);
                break;
            }
            const int error = errno;
            temporary_.clear();
            if (error != EEXIST) return error;
        }
        if (temporary_.empty()) return EEXIST;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) == 0) {
        temporary_.clear();
        forget_removal(slot_);
        slot_ = -1;
        sync_folder(folder_);
        return 0;
    }
    const int error = errno;
    if ((error != EACCES && error != EPERM) || mode_ < 0) return error;
    target_descriptor_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    return target_descriptor_ < 0 ? error : write_in_place(target_descriptor_, reason);
}

// The finished output from the temporary into the file itself, as the shell's > writes it:
// emptied, then written, then on the disk. A failure on the way leaves the file with the part
// of the output written so far, and the reason says how much that is.
int OutputFile::write_in_place(int target, std::string& reason) {
    std::size_t copied = 0;
    int error = copy_file(descriptor_, target, copied);
    if (error != 0) {
        reason = cannot_write(path_, error) + " (it now holds only the first " + std::to_string(copied) +
                 " bytes of the output)";
        return error;
    }
    if (::fsync(target) != 0) error = errno;
    return error;
}

std::string OutputFile::commit() {
    std::string reason;
    int error = error_ != 0 ? error_ : descriptor_ < 0 ? EBADF : 0;
    if (error == 0 && !direct_) error = in_place_ ? write_in_place(target_descriptor_, reason) : commit_replaced(reason);
    if (target_descriptor_ >= 0 && ::close(target_descriptor_) != 0 && error == 0) error = errno;
    target_descriptor_ = -1;
    if (descriptor_ >= 0 && ::close(descriptor_) != 0 && error == 0) error = errno;
    descriptor_ = -1;
    remove_temporary();
    if (error == 0) return {};
    return reason.empty() ? cannot_write(path_, error) : reason;
}

void OutputFile::abandon() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (target_descriptor_ >= 0) ::close(target_descriptor_);
    descriptor_ = target_descriptor_ = -1;
    remove_temporary();
}

void OutputFile::remove_temporary() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    forget_removal(slot_);
    slot_ = -1;
}

bool replaces_file(const std::string& output, const std::string& input) {
    struct stat out {}, in {};
    return ::stat(output.c_str(), &out) == 0 && ::stat(input.c_str(), &in) == 0 && S_ISREG(in.st_mode) &&
           out.st_dev == in.st_dev && out.st_ino == in.st_ino;
}

}  // namespace tavlor
