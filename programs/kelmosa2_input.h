// KELMOSA2's dialog: the job header, the stock and the piping material, the technical data and
// their confirmation, each field asked as its quantity table declares it.
#pragma once
#include "kit/run.h"
#include "programs/kelmosa2_calculation.h"

namespace tavlor {

// The dialog from the job header to its confirmation, asked again from the job header until
// the input is confirmed, every field offering the run's text for it; the friction run then
// holds the stock, the material, the technical data with their F factors, and the actual
// velocity.
void ask_stock_friction_input(RunRecord& run, StockFrictionRun& friction);

}  // namespace tavlor
