// The traps' rule and the repeat of a failed operation.
#include "kit/error_trap.h"

#include <algorithm>
#include <array>

#include "console/keys.h"
#include "console/screen.h"
#include "kit/error_box.h"

namespace tavlor {
namespace {

// The devices' failures go to the running trap.
void repeat_under_running_trap(std::int16_t code) {
    if (!trap_repeats(*RunningTrap, code)) throw RunTimeError{code};
    trap_error(code);
}

// From the start of the run: the devices hand every failure to the running trap.
[[maybe_unused]] const RepeatTrap Installed = RunningRepeatTrap = repeat_under_running_trap;

}  // namespace

bool trap_repeats(const TrapRule& trap, std::int16_t code) {
    static constexpr std::array<std::int16_t, 5> PrinterCodes = {DeviceTimeout, DeviceFault, OutOfPaper,
                                                                 DeviceIoError, DeviceUnavailable};
    if (std::find(PrinterCodes.begin(), PrinterCodes.end(), code) != PrinterCodes.end()) return true;
    return code == FileNotFound && trap.repeats_missing_file;
}

void trap_error(std::int16_t code) {
    F1Enabled = false;
    ErrorNumber = code;
    show_error_box();
    if (RunningTrap->moves_key_hint_row) KeyHintRow = ErrorBoxStatusRow;
}

}  // namespace tavlor
