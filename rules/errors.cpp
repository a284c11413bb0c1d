// Arithmetic checks that turn floating-point faults into the system's run-time errors.
#include "rules/errors.h"

#include <cmath>
#include <new>
#include <stdexcept>

namespace tavlor {

std::int16_t library_error_code(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return OutOfMemory;
    if (dynamic_cast<const std::out_of_range*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return SubscriptOutOfRange;
    return IllegalFunctionCall;
}

void raise_unsound(double value) {
    throw RunTimeError{std::isnan(value) ? std::int16_t{IllegalFunctionCall} : std::int16_t{Overflow}};
}

void raise_division_by_zero() { throw RunTimeError{DivisionByZero}; }

}  // namespace tavlor
