// Runs a command and writes its peak resident memory in KiB to a file, ending as the command
// ended. A child's peak counts the memory of the process it was forked from as well, so the
// tests and benchmarks start the commands they measure from this small process rather than
// from themselves.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("Usage: tavlor_peak_memory PEAKFILE PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) {
        std::perror("tavlor_peak_memory");
        return 125;
    }
    if (std::FILE* peak = std::fopen(argv[1], "w")) {
        std::fprintf(peak, "%ld\n", usage.ru_maxrss);
        std::fclose(peak);
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Ended by a signal: end by the same one, without a core of this process.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::signal(WTERMSIG(status), SIG_DFL);
    ::raise(WTERMSIG(status));
    return 128 + WTERMSIG(status);
}
