// A real fault for the files the program writes: a limit on their size (ulimit -f), for the
// life of the object or until lifted. A write beyond it fails with EFBIG, as a write to a full disk fails with ENOSPC (the
// suite ignores SIGXFSZ, so the limit never ends the process).
#pragma once
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace tavlor {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{static_cast<rlim_t>(bytes), before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { lift(); }
    void lift() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

}  // namespace tavlor
