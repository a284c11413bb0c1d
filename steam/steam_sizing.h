// KELSUMO, the steam line sizing program: the pipe size that keeps the end of a line at a
// required minimum pressure, or the pressures along a pre-sized line, segment by segment.
#pragma once

namespace tavlor {

// Menu key 1: runs from the pipe list to the printed report, again from the start of a run
// when the user asks for a re-run at the oversize warning. Run it through run_program with
// TrapKind::Program1, whose trap starts it again after an error.
void run_steam_sizing();

// The menu's reset before it starts the program: the capability screen is shown again.
void empty_capability_choice();

}  // namespace tavlor
