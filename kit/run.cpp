// The run's record: the start of the suite and the carry-over from run to run.
#include "kit/run.h"

#include <map>
#include <utility>

#include "console/printer.h"
#include "console/screen.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"

namespace tavlor {

RunRecord suite_run() {
    RunRecord run;
    run.steam_model = steam_model();
    return run;
}

RunRecord run_from_menu(RunRecord last) {
    RunRecord next = std::move(last);
    next.pipe.spec_name.clear();
    next.pipe.roughness_text.clear();
    next.pipe.FluidKind = Fluid::Any;
    std::erase_if(next.fields, [](const auto& field) { return field.first->emptied_by_menu; });
    return next;
}

void begin_program(const RunRecord& run) { KeyHintRow = run.program->key_hint_row; }

void run_program(RunRecord& run, const ProgramIdentity& program, ProgramEntry entry) {
    run.program = &program;
    for (;;) {
        RunningTrap = &program.trap;
        std::int16_t code = error_code_of([&run, entry] { entry(run); });
        if (code == 0) break;
        abandon_report();  // a report the run was printing stays, marked as incomplete
        trap_error(code);
    }
    RunningTrap = &Tavlor.trap;
}

void reset_process_state() {
    abandon_report();
    Printer = PrinterState{};
    KeyHintRow = Tavlor.key_hint_row;
    RunningTrap = &Tavlor.trap;
    ErrorNumber = 0;
}

}  // namespace tavlor
