// The shell's life: start-up screens (title image, notice, disclaimer), the main menu, and
// the restart point its error trap returns to.
#pragma once

namespace tavlor {

// Runs the suite until the run ends (EndOfRun propagates to the caller).
void run_shell();

// Start-up from the restart point to the main menu, without the menu itself.
void start_up();
void show_notice_screen();

}  // namespace tavlor
