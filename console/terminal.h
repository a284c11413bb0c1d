// The terminal device: the only module that talks to the real screen and keyboard (through
// ncursesw), and the switch to the headless back end that tests use instead.
#pragma once
#include <string>

namespace tavlor {

// Enters the full screen; false, with the reason and nothing changed, when there is no
// usable terminal.
bool terminal_open(std::string& reason);
// Restores the terminal; safe to call more than once and from a signal handler's path.
void terminal_close();
// Mirrors the cell buffer to the terminal (only the cells that changed since last time).
void terminal_show();
// Waits for one key and returns it in the key reader's raw form.
std::string terminal_next_key();
// Waits the given number of milliseconds, keeping the screen up to date.
void terminal_wait(int milliseconds);
void terminal_bell();

}  // namespace tavlor
