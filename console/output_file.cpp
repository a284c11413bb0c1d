// Writing a file whole under a temporary name and renaming it into place, or in place when
// it is a device.
#include "console/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>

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

}  // namespace

OutputFile::~OutputFile() { abandon(); }

std::string OutputFile::open(const std::string& path) {
    abandon();
    // A file-size limit is a write that fails with its reason (EFBIG), not the end of the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    path_ = path;
    direct_ = unnamed_ = false;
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
        target_ = path;
        if (is_link) {
            char* real = ::realpath(path.c_str(), nullptr);
            if (!real) return cannot_write(path, errno);
            target_ = real;
            std::free(real);
        }
    } else if (errno != ENOENT) {
        return cannot_write(path, errno);
    } else {
        // A new file, or the file a dangling link names, which the link then reaches.
        target_ = is_link ? link_target(path, error) : path;
        if (error != 0) return cannot_write(path, error);
    }
    folder_ = folder_of(target_);
    error = open_temporary();
    return error == 0 ? std::string() : cannot_write(path, error);
}

// The temporary beside the target: unnamed where the system allows it and can name it at
// the end, so that a run stopped by a signal leaves nothing behind; otherwise a new file under
// an unpredictable name, created only if that name is free and never through a link there.
int OutputFile::open_temporary() {
    if (::access("/proc/self/fd", X_OK) == 0) {
        descriptor_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (descriptor_ >= 0) unnamed_ = true;
        else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    for (int attempt = 0; descriptor_ < 0 && attempt < 100; ++attempt) {
        temporary_ = name_temporary();
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            const int error = errno;
            temporary_.clear();
            if (error != EEXIST) return error;
        }
    }
    if (descriptor_ < 0) return EEXIST;
    if (mode_ >= 0) ::fchmod(descriptor_, static_cast<mode_t>(mode_));
    return 0;
}

std::string OutputFile::name_temporary() { return folder_ + "/." + base_name(target_) + "." + random_letters(); }

bool OutputFile::write(const void* data, std::size_t size) {
    if (error_ != 0 || descriptor_ < 0) {
        if (error_ == 0) error_ = EBADF;
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = ::write(descriptor_, bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            error_ = put < 0 ? errno : EIO;
            return false;
        }
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

std::string OutputFile::failure() const { return error_ == 0 ? std::string() : std::strerror(error_); }

std::string OutputFile::commit() {
    int error = error_ != 0 ? error_ : descriptor_ < 0 ? EBADF : 0;
    if (error == 0 && !direct_ && ::fsync(descriptor_) != 0) error = errno;
    if (error == 0 && unnamed_) {
        // The finished file gets its name only now, a name free at this moment: linkat never
        // replaces nor follows what is there.
        const std::string handle = "/proc/self/fd/" + std::to_string(descriptor_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary_ = name_temporary();
            if (::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
            temporary_.clear();
            if (errno != EEXIST) {
                error = errno;
                break;
            }
        }
        if (error == 0 && temporary_.empty()) error = EEXIST;
    }
    if (descriptor_ >= 0 && ::close(descriptor_) != 0 && error == 0) error = errno;
    descriptor_ = -1;
    if (error == 0 && !direct_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
    if (error != 0) {
        abandon();
        return cannot_write(path_, error);
    }
    temporary_.clear();
    if (!direct_) sync_folder(folder_);
    return {};
}

void OutputFile::abandon() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace tavlor
