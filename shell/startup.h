// The shell's life: start-up screens (title image, notice, disclaimer), the main menu, and
// the restart point its error trap returns to.
#pragma once
#include <string>

namespace tavlor {

// Shown on the notice screen and printed on reports; each program sets its own.
inline std::string VersionText = "3.00";

// Runs the suite until the run ends (EndOfRun propagates to the caller).
void run_shell();

// Start-up from the restart point to the main menu, without the menu itself.
void start_up();
void show_notice_screen();

}  // namespace tavlor
