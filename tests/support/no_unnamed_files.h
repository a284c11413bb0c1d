// A process on a file system without unnamed temporaries: a seccomp filter makes every open
// that asks for O_TMPFILE fail with EOPNOTSUPP, in the process and in the programs it runs.
// It cannot be lifted, so only a child the test forked puts it on.
#pragma once
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

namespace scenario {

// False where the filter cannot be put on (another processor, a kernel without seccomp).
inline bool refuse_unnamed_files() {
#if defined(__x86_64__)
    constexpr unsigned Architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned Architecture = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
#if defined(__x86_64__) || defined(__aarch64__)
    constexpr unsigned Unnamed = O_TMPFILE & ~O_DIRECTORY;
    const auto load = [](std::size_t offset) {
        return sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<unsigned>(offset));
    };
    // The flags are the low word of an argument: openat's third, open's second.
    const std::size_t openat_flags = offsetof(seccomp_data, args) + 2 * sizeof(__u64);
    [[maybe_unused]] const std::size_t open_flags = offsetof(seccomp_data, args) + sizeof(__u64);
    sock_filter program[] = {
        load(offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, Architecture, 0, 7),
        load(offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
        load(openat_flags),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, Unnamed, 4, 3),
#ifdef __NR_open
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 0, 2),
        load(open_flags),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, Unnamed, 1, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0),
        BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0),
        BPF_JUMP(BPF_JMP | BPF_JA, 0, 0, 0),
#endif
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
    };
    const sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#endif
}

}  // namespace scenario
