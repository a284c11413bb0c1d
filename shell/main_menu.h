// The main menu: runs the six programs and shows their help texts; F1 anywhere returns here.
#pragma once

namespace tavlor {

// Never returns: the run ends through Esc in the key reader.
[[noreturn]] void run_main_menu();

// The menu screen as drawn before it reads its key.
void draw_main_menu();

}  // namespace tavlor
