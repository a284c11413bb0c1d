// KELDAPON, the liquid pressure-drop table: for a liquid, or water from the water tables, on
// one of eight piping materials, the smallest pipe within an allowed velocity for 80 flow rates.
// Its calculation is the liquid row search of engineering/flow_table, started here from the
// input; the water tables give a water's viscosity and gravity in the dialog.
#pragma once
#include "kit/run.h"

namespace tavlor {

// Menu key 3: one run on the record it is given, from the job header to the end screen. Run
// it through run_program with its identity, Keldapon, whose trap starts it again after an
// error. A run has no end codes: it always ends at the end screen and returns to the menu.
void run_liquid_table(RunRecord& run);

}  // namespace tavlor
