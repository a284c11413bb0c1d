// The main menu: runs the six programs and shows their help texts; F1 anywhere returns here.
#pragma once
#include "kit/run.h"

namespace tavlor {

// Runs every program the user chooses on a new record made from the run's last one
// (run_from_menu), which it keeps in `run`; with `first`, runs that program so before the
// menu's first screen, as if its key had been pressed. Never returns: the run ends through
// Esc in the key reader.
[[noreturn]] void run_main_menu(RunRecord& run, const ProgramIdentity* first = nullptr);

// The menu screen as drawn before it reads its key.
void draw_main_menu();

}  // namespace tavlor
