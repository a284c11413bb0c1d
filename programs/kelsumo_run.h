// KELSUMO, the steam line sizing program: the pipe size that keeps the end of a line at a
// required minimum pressure, or the pressures along a pre-sized line, segment by segment.
#pragma once
#include <string_view>

#include "programs/kelsumo_calculation.h"
#include "kit/program.h"

namespace tavlor {

// The version text KELSUMO sets at the start of every run and prints on its report, and the
// row of its printing messages (the completion screen's hint row).

// Menu key 1: runs from the pipe list to the printed report, again from the start of a run
// when the user asks for a re-run at the oversize warning. Run it through run_program with
// TrapKind::Program1, whose trap starts it again after an error.
void run_steam_sizing();

// Its name and number on the main menu, version 3.00, printing messages on row 16.
inline constexpr ProgramRecord Kelsumo = {"1 - K E L S U M O   - A", "3.00", 16, TrapKind::Program1, 'A', run_steam_sizing};

// Capability 1: sizes the line and selects the pipe from the run's pipe list (SPEC1.DAT's
// labels and the diameters in PipeSizeTable), entry 0 (diameter 0) first.
LineSize select_listed_pipe(const SteamLineRun& line, RunFlags& flags);

// The menu's reset before it starts the program: the capability screen is shown again.
void empty_capability_choice();

}  // namespace tavlor
