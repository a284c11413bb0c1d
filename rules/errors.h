// Run-time errors: the system's numbered error conditions, raised as exceptions and caught by
// the error trap of the part that is running; and the arithmetic checks that raise them.
#pragma once
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <limits>

namespace tavlor {

// Codes of the conditions the error box knows (other codes show an empty box).
enum ErrorCode : std::int16_t {
    IllegalFunctionCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    DeviceTimeout = 24,
    DeviceFault = 25,
    OutOfPaper = 27,
    FileNotFound = 53,
    DeviceIoError = 57,
    InputPastEnd = 62,
    DeviceUnavailable = 68,
    DiskNotReady = 71,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

struct RunTimeError {
    std::int16_t code;
};

// The code of an error the standard library raised: 7 for memory exhausted, 9 for an index
// or a size out of range, 5 (illegal function call) for any other.
std::int16_t library_error_code(const std::exception& error);

// The element at a position that a user's input can move: a position outside the table
// raises 9 instead of reading or writing past its end.
template <class Table>
auto& checked_at(Table& table, long index) {
    if (index < 0 || index >= static_cast<long>(std::size(table))) throw RunTimeError{SubscriptOutOfRange};
    return table[static_cast<std::size_t>(index)];
}

// Floating point does not trap, so calculations check where a result is produced:
// a zero divisor raises 11, a NaN (a negative base under a fractional power) raises 5 and a
// value beyond the single-precision range raises 6. Each returns its result when it is sound.
// They are inline and cost one comparison on the way where the value is sound; raising is
// kept out of line.

// Raises 5 for a NaN, 6 for any other value (an infinity, or a value too large to hold).
[[noreturn]] void raise_unsound(double value);
[[noreturn]] void raise_division_by_zero();

inline double checked_double(double value) {
    // One comparison covers both faults: it fails for a NaN as for an infinity.
    if (!(std::fabs(value) <= std::numeric_limits<double>::max())) [[unlikely]]
        raise_unsound(value);
    return value;
}

inline float checked_single(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) [[unlikely]]
        raise_unsound(value);
    return static_cast<float>(value);
}

inline double checked_divide(double numerator, double denominator) {
    if (denominator == 0.0) [[unlikely]]
        raise_division_by_zero();
    return checked_double(numerator / denominator);
}

inline double checked_power(double base, double exponent) {
    if (base == 0.0 && exponent < 0.0) [[unlikely]]
        raise_division_by_zero();
    return checked_double(std::pow(base, exponent));
}

// The same for a formula worked in single precision, where every operation rounds to single:
// the quotient and the power of two singles (checked_single checks a single's other results).
// A float expression must then be evaluated in float, not in a wider format.
static_assert(FLT_EVAL_METHOD == 0, "single-precision formulas need float evaluated as float");

inline float checked_single_divide(float numerator, float denominator) {
    if (denominator == 0.0f) [[unlikely]]
        raise_division_by_zero();
    return checked_single(numerator / denominator);
}

inline float checked_single_power(float base, float exponent) {
    if (base == 0.0f && exponent < 0.0f) [[unlikely]]
        raise_division_by_zero();
    return checked_single(std::pow(base, exponent));
}

}  // namespace tavlor
