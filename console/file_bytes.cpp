// Whole writes and bounded reads.
#include "console/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tavlor {

// A write may take only part of the bytes, so the loop goes on from there. written is added to,
// not set, and after an error still tells how much went out.
int write_whole(int descriptor, const char* bytes, std::size_t size, std::size_t& written) {
    while (size > 0) {
        const ssize_t put = ::write(descriptor, bytes, size);
        if (put < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno and would loop forever, so it counts as EIO.
        if (put <= 0) return put < 0 ? errno : EIO;
        bytes += put;
        size -= static_cast<std::size_t>(put);
        written += static_cast<std::size_t>(put);
    }
    return 0;
}

int read_file_start(const std::string& path, std::size_t limit, std::string& text) {
    text.clear();
    int descriptor;
    do descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return errno;
    char chunk[4096];
    int error = 0;
    while (text.size() < limit) {
        // Never asks beyond the limit: for 5,000 bytes, at most 4,096 and then 904.
        const ssize_t got = ::read(descriptor, chunk, std::min(sizeof chunk, limit - text.size()));
        if (got < 0 && errno == EINTR) continue;
        // Kept before close, which may change errno; text keeps what was read before the error.
        if (got < 0) error = errno;
        if (got <= 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    return error;
}

}  // namespace tavlor
