// The temporary folder of a command's print job, and the signal handlers that remove it.
#include "console/print_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tavlor {
namespace {

constexpr int Signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

// The folder a signal is to remove, and what each signal did before. A signal handler reaches
// nothing but process-wide state, so this is the one mutable global of the print path.
struct FolderInReach {
    volatile sig_atomic_t descriptor = -1;
    const char* path = nullptr;
    struct sigaction previous[NSIG] = {};
    bool installed[NSIG] = {};
};
FolderInReach Reach;

sigset_t handled_signals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : Signals) sigaddset(&set, s);
    return set;
}

// Removes every file in the folder, then the folder, by system calls alone, so that a signal
// handler can do it as well. Each pass reads the folder from its start again, as removing
// entries moves the others; it ends when a pass removes nothing.
void remove_folder(int descriptor, const char* path) {
    alignas(struct dirent64) char entries[4096];
    for (bool removed = true; removed;) {
        removed = false;
        ::lseek(descriptor, 0, SEEK_SET);
        const ssize_t size = ::getdents64(descriptor, entries, sizeof entries);
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            if (::unlinkat(descriptor, name, 0) == 0) removed = true;
        }
    }
    ::rmdir(path);
}

// The folder goes, and the signal then does what it did before: ends the process, as a rule.
void on_signal(int signal_number) {
    const int saved = errno;
    if (Reach.descriptor >= 0) remove_folder(Reach.descriptor, Reach.path);
    ::sigaction(signal_number, &Reach.previous[signal_number], nullptr);
    ::raise(signal_number);  // delivered once this handler returns
    errno = saved;
}

void install_handlers() {
    struct sigaction action {};
    action.sa_handler = on_signal;
    action.sa_mask = handled_signals();
    for (int s : Signals) {
        struct sigaction before {};
        ::sigaction(s, nullptr, &before);
        Reach.installed[s] = before.sa_handler != SIG_IGN;
        if (!Reach.installed[s]) continue;
        Reach.previous[s] = before;
        ::sigaction(s, &action, nullptr);
    }
}

// What each signal did before, unless something else has taken it over since (libcups, for
// one, has SIGPIPE ignored), which it then keeps.
void restore_handlers() {
    for (int s : Signals) {
        struct sigaction now {};
        ::sigaction(s, nullptr, &now);
        if (Reach.installed[s] && now.sa_handler == on_signal) ::sigaction(s, &Reach.previous[s], nullptr);
    }
    Reach = FolderInReach{};
}

// Holds the signals off while the folder and its handlers change together.
struct SignalsHeld {
    sigset_t saved;
    SignalsHeld() {
        const sigset_t set = handled_signals();
        ::sigprocmask(SIG_BLOCK, &set, &saved);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &saved, nullptr); }
};

}  // namespace

std::string PrintFolder::make() {
    const char* setting = std::getenv("TMPDIR");
    const bool set = setting && *setting;
    parent_ = set ? setting : "/tmp";
    std::string pattern = parent_ + "/tavlor-print-XXXXXX";
    const SignalsHeld held;
    int descriptor = -1;
    if (::mkdtemp(pattern.data())) {
        descriptor = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            const int error = errno;
            ::rmdir(pattern.c_str());
            errno = error;
        }
    }
    if (descriptor < 0)
        return "no temporary folder for the report's PDF: " + (set ? "TMPDIR=" + parent_ : parent_) + ": " +
               std::strerror(errno);
    path_ = pattern;
    descriptor_ = descriptor;
    if (Reach.descriptor < 0) {
        Reach.path = path_.c_str();
        Reach.descriptor = descriptor;
        install_handlers();
    }
    return {};
}

PrintFolder::~PrintFolder() {
    if (path_.empty()) return;
    const SignalsHeld held;  // a signal meanwhile takes its course once the folder is gone
    remove_folder(descriptor_, path_.c_str());
    if (Reach.descriptor == descriptor_) restore_handlers();
    ::close(descriptor_);
}

}  // namespace tavlor
