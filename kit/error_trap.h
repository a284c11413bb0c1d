// The error traps: the part that is running (the shell or one program) and its trap's rule,
// the repeat of a failed file open or printer write, and the restart of the whole system after
// an error in a shell screen that a program called (a program's own restart is run_program's,
// kit/run.h).
#pragma once
#include "console/repeat.h"
#include "kit/program.h"

namespace tavlor {

// The trap of the part that is running, installed by that part as it starts.
inline const TrapRule* RunningTrap = &Tavlor.trap;

// Whether a trap runs the failed operation again for this code: the printer's codes always,
// a missing file where its rule says so.
bool trap_repeats(const TrapRule& trap, std::int16_t code);

// What every trap does first: F1 off for the box's key, the box, and the hint row.
void trap_error(std::int16_t code);

// Thrown after the shell's trap has shown its box: the shell starts again from its restart point.
struct RestartShell {};

// Runs a shell screen that a program calls (job header, inside-diameter options, line
// specification screen): its errors go to the shell's trap, which restarts the whole system.
template <class ShellScreen>
void run_shell_screen(ShellScreen&& screen) {
    const TrapRule* caller = RunningTrap;
    RunningTrap = &Tavlor.trap;
    if (std::int16_t code = error_code_of(screen)) {
        trap_error(code);
        throw RestartShell{};
    }
    RunningTrap = caller;
}

}  // namespace tavlor
