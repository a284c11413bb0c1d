// Arithmetic checks that turn floating-point faults into the system's run-time errors.
#include "rules/errors.h"

#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

namespace tavlor {

std::int16_t library_error_code(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return OutOfMemory;
    if (dynamic_cast<const std::out_of_range*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return SubscriptOutOfRange;
    return IllegalFunctionCall;
}

double checked_double(double value) {
    if (std::isnan(value)) throw RunTimeError{IllegalFunctionCall};
    if (std::isinf(value)) throw RunTimeError{Overflow};
    return value;
}

float checked_single(double value) {
    checked_double(value);
    if (std::fabs(value) > std::numeric_limits<float>::max()) throw RunTimeError{Overflow};
    return static_cast<float>(value);
}

double checked_divide(double numerator, double denominator) {
    if (denominator == 0.0) throw RunTimeError{DivisionByZero};
    return checked_double(numerator / denominator);
}

double checked_power(double base, double exponent) {
    if (base == 0.0 && exponent < 0.0) throw RunTimeError{DivisionByZero};
    return checked_double(std::pow(base, exponent));
}

}  // namespace tavlor
