// The operations a trap may repeat (a file open, a printer write): a failure is handed to the
// running part's trap, which shows its box and has the operation run again, or unwinds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "rules/errors.h"

namespace tavlor {

// What the device that raised the error told of it (the name it was given and the system's
// reason), for the error box's free row under its message lines; the box empties it.
inline std::string ErrorDetail;
// The longest detail the box holds between its frames.
inline constexpr std::size_t ErrorDetailWidth = 61;

// The running part's trap, as the devices hand it a failure: it shows its box and returns
// when the operation is to run again, or raises the error again. The part that runs installs
// it (kit/error_trap.h); with none installed every error goes on up to its caller.
using RepeatTrap = void (*)(std::int16_t code);
inline RepeatTrap RunningRepeatTrap = nullptr;

// For operations the trap may repeat: after a failure, returns once the running trap has
// shown its box and repeats the code; otherwise raises the error again.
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
