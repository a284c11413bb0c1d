// Runs a command and prints its peak resident memory in KiB on standard output, its own
// output going to standard error. A child's peak counts the memory of the process it was
// forked from as well, so the benchmarks start the commands they measure from this small
// process rather than from themselves.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("Usage: tavlor_bench_peak_memory PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(2, 1);
        ::execv(argv[1], argv + 1);
        std::perror(argv[1]);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) {
        std::perror("tavlor_bench_peak_memory");
        return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "tavlor_bench_peak_memory: %s failed (status %d)\n", argv[1], status);
        return 1;
    }
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
