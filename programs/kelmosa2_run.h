// KELMOSA2, the paper-stock friction loss: the friction head loss of a pulp suspension in one
// pipe segment from the correlation coefficients of its stock, for temperature and material.
#pragma once
#include "kit/run.h"

namespace tavlor {

// Menu key 5: one run on the record it is given, the input dialog from the job header to its
// confirmation, repeated until the input is confirmed, then the results and, on request, the
// report. Run it through run_program with its identity, Kelmosa2, whose trap starts it again
// after an error. A run has no end codes: it always returns to the menu.
void run_stock_friction(RunRecord& run);

}  // namespace tavlor
