// KELFIRNE, the gas pressure-drop table: for a gas state and an allowed pressure drop per
// 100 ft, the smallest suitable pipe for each of 88 flow rates, printed row by row.
// Its calculation is the gas row search of engineering/flow_table, started here from the input.
#pragma once
#include "kit/run.h"

namespace tavlor {

// Menu key 6: one run on the record it is given, from the inside-diameter options to the end
// screen. Run it through run_program with its identity, Kelfirne, whose trap starts it again
// after an error. A run has no end codes: it always ends at the end screen and returns to the
// menu.
void run_gas_table(RunRecord& run);

}  // namespace tavlor
