// Preloaded into a command run by a test: the Nth write the command makes to a file, a
// device or a socket (standard output included, its messages on standard error not) fails
// with EIO, N given by TAVLOR_FAIL_WRITE. When it has failed one, it says so by creating the
// file TAVLOR_FAILED_MARK, so that a test can fail each write in turn until none is left.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

std::atomic<long> Writes{0};

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether this write is the one to fail.
bool fails(int descriptor) {
    if (descriptor == STDIN_FILENO || descriptor == STDERR_FILENO) return false;
    static const long fail_at = [] {
        const char* setting = std::getenv("TAVLOR_FAIL_WRITE");
        return setting ? std::atol(setting) : 0L;
    }();
    if (++Writes != fail_at) return false;
    if (const char* mark = std::getenv("TAVLOR_FAILED_MARK")) {
        const int made = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (made >= 0) ::close(made);
    }
    errno = EIO;
    return true;
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return fails(descriptor) ? -1 : next(descriptor, bytes, size);
}

ssize_t writev(int descriptor, const iovec* parts, int count) {
    static const auto next = real<ssize_t (*)(int, const iovec*, int)>("writev");
    return fails(descriptor) ? -1 : next(descriptor, parts, count);
}

ssize_t send(int descriptor, const void* bytes, size_t size, int flags) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t, int)>("send");
    return fails(descriptor) ? -1 : next(descriptor, bytes, size, flags);
}

ssize_t sendto(int descriptor, const void* bytes, size_t size, int flags, const sockaddr* to, socklen_t length) {
    static const auto next = real<ssize_t (*)(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
    return fails(descriptor) ? -1 : next(descriptor, bytes, size, flags, to, length);
}

ssize_t sendmsg(int descriptor, const msghdr* message, int flags) {
    static const auto next = real<ssize_t (*)(int, const msghdr*, int)>("sendmsg");
    return fails(descriptor) ? -1 : next(descriptor, message, flags);
}

}  // extern "C"
