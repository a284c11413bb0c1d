// The restarts of the error traps: a program's run starts again from its beginning, and an
// error in a shell screen that a program called starts the whole system again.
#pragma once
#include "console/error_box.h"

namespace tavlor {

// Thrown after the shell's trap has shown its box: the shell starts again from its restart point.
struct RestartShell {};

// Runs a shell screen that a program calls (job header, inside-diameter options, line
// specification screen): its errors go to the shell's trap, which restarts the whole system.
template <class ShellScreen>
void run_shell_screen(ShellScreen&& screen) {
    TrapKind caller = RunningTrap;
    RunningTrap = TrapKind::Shell;
    if (std::int16_t code = error_code_of(screen)) {
        trap_error(code);
        throw RestartShell{};
    }
    RunningTrap = caller;
}

// A program's entry: installs its trap and runs it; an error that is not repeated restarts
// the program from its beginning, and the caller (the main menu) continues when a run returns.
void run_program(TrapKind trap, void (*program)());

}  // namespace tavlor
