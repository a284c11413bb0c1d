// The shell's life: start-up screens (title image, notice, disclaimer), the main menu, and
// the restart point its error trap returns to.
#pragma once
#include "kit/run.h"

namespace tavlor {

// Runs the suite on a record of its own start (suite_run) until the run ends (EndOfRun
// propagates to the caller); `run` holds the last run's record all along, for the caller to see.
// With `inputs` (a run's inputs read back), the suite starts on that record with its program,
// without the start-up screens, and the menu follows.
void run_shell(RunRecord& run, const RunRecord* inputs = nullptr);

// Start-up from the restart point to the main menu, without the menu itself.
void start_up();
void show_notice_screen();

}  // namespace tavlor
