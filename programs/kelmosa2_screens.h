// KELMOSA2's result screen, computed line by line, and the hard-copy question on it that offers
// printing.
#pragma once
#include "kit/run.h"
#include "programs/kelmosa2_calculation.h"

namespace tavlor {

// Computes and shows the results of confirmed input, each value just before its line, so that
// a fault shows after the lines before it.
void show_stock_friction_results(StockFrictionRun& friction);

// The hard-copy question on the result screen, its answer kept in the run's field texts; true
// for Y, which prints the report.
bool offer_stock_friction_printing(RunRecord& run);

}  // namespace tavlor
