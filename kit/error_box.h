// The error box: the message lines the suite shows for each error code, in the box every trap
// shows before it repeats the failed operation or restarts its part.
#pragma once
#include <cstdint>

namespace tavlor {

inline std::int16_t ErrorNumber = 0;  // the code the error box is showing
// The box's status row, on which the printing messages go after an error.
inline constexpr std::int16_t ErrorBoxStatusRow = 16;

// The error box for ErrorNumber, with ErrorDetail (console/repeat.h) under its message lines:
// waits for a key, or ends the run after out of memory. The detail is cleared once the key is
// read, since the failed operation is then tried again and the reason may no longer hold.
void show_error_box();

}  // namespace tavlor
