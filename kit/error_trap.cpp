// The restart loop of a program's run.
#include "kit/error_trap.h"

#include "console/printer.h"

namespace tavlor {

void run_program(TrapKind trap, void (*program)()) {
    for (;;) {
        RunningTrap = trap;
        std::int16_t code = error_code_of(program);
        if (code == 0) break;
        abandon_report();  // a report the run was printing stays, marked as incomplete
        trap_error(code);
    }
    RunningTrap = TrapKind::Shell;
}

}  // namespace tavlor
