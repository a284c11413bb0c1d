// Handing a failed operation to the running trap.
#include "console/repeat.h"

namespace tavlor {

void repeat_or_unwind(std::int16_t code) {
    if (!RunningRepeatTrap) throw RunTimeError{code};
    RunningRepeatTrap(code);
}

}  // namespace tavlor
