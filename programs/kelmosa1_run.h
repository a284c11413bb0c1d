// KELMOSA1, the paper-stock line sizing: the stainless Schedule 10 sizes that carry a stock
// flow within a velocity band, with their friction head loss by stock factor.
#pragma once
#include "kit/run.h"

namespace tavlor {

// Menu key 4: runs on the record it is given from the job header to the result list and its
// report, or to one of the screens that end a run without a result; Y to change the criteria
// there starts a new run on the same record. Run it through run_program with its identity,
// Kelmosa1, whose trap starts it again after an error.
void run_stock_sizing(RunRecord& run);

}  // namespace tavlor
