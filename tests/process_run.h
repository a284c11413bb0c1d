// Running one of the suite's commands as a child process, with resource limits of its own:
// its status, its messages and its peak memory.
#pragma once
#include <fcntl.h>
#include <stdlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace scenario {

// Sanitizer builds reserve terabytes of address space and keep freed memory aside: a limit
// on the address space or a measure of the peak memory says nothing there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif
#else
inline constexpr bool SanitizedBuild = false;
#endif

struct ChildLimits {
    rlim_t address_space = RLIM_INFINITY;  // bytes
    // bytes; the child keeps the default SIGXFSZ, so a command that does not ignore it itself
    // is killed where its write should fail with EFBIG
    rlim_t file_size = RLIM_INFINITY;
};

struct ChildRun {
    int status = -1;       // the exit status, or 128 + the signal that ended it
    std::string err;       // what it wrote to standard error
    long peak_kib = 0;     // its peak resident memory, its own and not its parent's
};

// Runs program with arguments in folder, standard output to out_path, standard input empty.
// The program is started from the small launcher TAVLOR_PEAK_MEMORY names, which measures its
// peak memory: measured from here, the peak would be this test process's whenever that is the
// larger.
inline ChildRun run_child(const std::string& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, const std::string& out_path = "/dev/null",
                          ChildLimits limits = {}) {
    // Its standard error and peak go to a folder of the call's own: two test runs side by side
    // may give the same folder.
    std::string own = (std::filesystem::temp_directory_path() / "tavlor-child-XXXXXX").string();
    if (::mkdtemp(own.data()) == nullptr) return {};
    const std::filesystem::path err_path = std::filesystem::path(own) / "stderr", peak_path = std::filesystem::path(own) / "peak";
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(120);
        const rlimit as{limits.address_space, limits.address_space}, fsize{limits.file_size, limits.file_size};
        ::setrlimit(RLIMIT_AS, &as);
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &fsize);
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(121);
        ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(TAVLOR_PEAK_MEMORY), const_cast<char*>(peak_path.c_str()),
                                const_cast<char*>(program.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(TAVLOR_PEAK_MEMORY, argv.data());
        ::_exit(122);
    }
    ChildRun run;
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream(peak_path) >> run.peak_kib;
    std::ifstream in(err_path, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(own);
    return run;
}

}  // namespace scenario
