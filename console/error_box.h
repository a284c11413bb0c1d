// The error box and the trap that shows it: which part of the system is running, what its
// trap repeats, and the loop that runs a failed file open or printer write again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/errors.h"

namespace tavlor {

enum class TrapKind { Shell, Program1, Program };

inline TrapKind RunningTrap = TrapKind::Shell;  // installed by the part that is running
inline std::int16_t ErrorNumber = 0;            // the code the error box is showing
// What the device that raised the error told of it (the name it was given and the system's
// reason), for the error box's free row under its message lines; the box empties it.
inline std::string ErrorDetail;
// The longest detail the box holds between its frames.
inline constexpr std::size_t ErrorDetailWidth = 61;
// The row of the printing messages: the shell's, until a program sets its own.
inline constexpr std::int16_t ShellKeyHintRow = 16;
inline std::int16_t KeyHintRow = ShellKeyHintRow;

// Whether a trap runs the failed operation again for this code.
bool trap_repeats(TrapKind trap, std::int16_t code);

// The error box for ErrorNumber, with ErrorDetail under its message lines: waits for a key, or
// ends the run after out of memory. The detail is cleared once the key is read, since the
// failed operation is then tried again and the reason may no longer hold.
void show_error_box();

// What every trap does first: F1 off for the box's key, the box, and the hint row.
void trap_error(std::int16_t code);

// For operations the trap may repeat (file opens, printer writes): after a failure, shows the
// box and returns when the running trap repeats the code; otherwise raises the error again.
void repeat_or_unwind(std::int16_t code);

template <class Operation>
auto repeat_on_error(Operation&& operation) {
    for (;;) {
        try {
            return operation();
        } catch (const RunTimeError& error) {
            repeat_or_unwind(error.code);
        } catch (const std::exception& error) {
            repeat_or_unwind(library_error_code(error));
        }
    }
}

// Runs an operation to its end and gives the code of the run-time error that stopped it, or 0.
// Errors of the standard library count as run-time errors, so nothing escapes a trap.
template <class Operation>
std::int16_t error_code_of(Operation&& operation) {
    try {
        operation();
        return 0;
    } catch (const RunTimeError& error) {
        return error.code;
    } catch (const std::exception& error) {
        return library_error_code(error);
    }
}

}  // namespace tavlor
