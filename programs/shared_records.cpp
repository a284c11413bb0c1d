// The start state of the shared records.
#include "programs/shared_records.h"

#include "console/printer.h"
#include "console/screen.h"
#include "engineering/spec_file.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/program.h"
#include "programs/shared_run.h"

namespace tavlor {

// Abandons a report first, then overwrites the shared globals in place with defaults or Tavlor's
// own settings.
void reset_shared_records() {
    abandon_report();
    Printer = PrinterState{};
    // Assignment keeps the same object, so JobHeader, PipeSpec and the other references into
    // SharedRun see the cleared values.
    SharedRun = RunRecord{};
    KeyHintRow = Tavlor.key_hint_row;
    RunningTrap = &Tavlor.trap;
    ErrorNumber = 0;
}

}  // namespace tavlor
