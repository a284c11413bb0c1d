// Error trapping: the running part's trap shows the error box for a run-time error, then
// repeats the failed operation or restarts that part (the shell, or one program).
#pragma once
#include <cstdint>
#include <new>

#include "console/errors.h"

namespace tavlor {

enum class TrapKind { Shell, Program1, Program };

inline TrapKind RunningTrap = TrapKind::Shell;  // installed by the part that is running
inline std::int16_t ErrorNumber = 0;            // the code the error box is showing
inline std::int16_t KeyHintRow = 16;            // row of the programs' printing messages

// Thrown after the shell's trap has shown its box: the shell starts again from its restart point.
struct RestartShell {};

// Whether a trap runs the failed operation again for this code.
bool trap_repeats(TrapKind trap, std::int16_t code);

// The error box for ErrorNumber: waits for a key, or ends the run after out of memory.
void show_error_box();

// What every trap does first: F1 off for the box's key, the box, and the hint row.
void trap_error(std::int16_t code);

// For operations the trap may repeat (file opens, printer writes): after a failure, shows the
// box and returns when the running trap repeats the code; otherwise rethrows the error.
void repeat_or_unwind(const RunTimeError& error);

template <class Operation>
auto repeat_on_error(Operation&& operation) {
    for (;;) {
        try {
            return operation();
        } catch (const RunTimeError& error) {
            repeat_or_unwind(error);
        } catch (const std::bad_alloc&) {
            repeat_or_unwind(RunTimeError{OutOfMemory});
        }
    }
}

// Runs a shell screen that a program calls (job header, inside-diameter options, line
// specification screen): its errors go to the shell's trap, which restarts the whole system.
template <class ShellScreen>
void run_shell_screen(ShellScreen&& screen) {
    TrapKind caller = RunningTrap;
    RunningTrap = TrapKind::Shell;
    try {
        screen();
    } catch (const RunTimeError& error) {
        trap_error(error.code);
        throw RestartShell{};
    } catch (const std::bad_alloc&) {
        trap_error(OutOfMemory);
        throw RestartShell{};
    }
    RunningTrap = caller;
}

// A program's entry: installs its trap and runs it; an error that is not repeated restarts
// the program from its beginning, and the caller (the main menu) continues when a run returns.
void run_program(TrapKind trap, void (*program)());

}  // namespace tavlor
