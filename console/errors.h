// Run-time errors: the system's numbered error conditions, raised as exceptions and caught by
// the error trap of the part that is running.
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
    DeviceUnavailable = 68,
    DiskNotReady = 71,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

struct RunTimeError {
    std::int16_t code;
};

}  // namespace tavlor
