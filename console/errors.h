// Run-time errors: the system's numbered error conditions, raised as exceptions and caught by
// the error trap of the part that is running; and the arithmetic checks that raise them.
#pragma once
#include <cstdint>

namespace tavlor {

// Codes of the conditions the error box knows (other codes show an empty box).
enum ErrorCode : std::int16_t {
    IllegalFunctionCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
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

// Floating point does not trap, so calculations check where a result is produced:
// a zero divisor raises 11, a NaN (a negative base under a fractional power) raises 5 and a
// value beyond the single-precision range raises 6. Each returns its result when it is sound.
double checked_divide(double numerator, double denominator);
double checked_power(double base, double exponent);
float checked_single(double value);
double checked_double(double value);

}  // namespace tavlor
