// KELMOSA1, the paper-stock line sizing: the stainless Schedule 10 sizes that carry a stock
// flow within a velocity band, with their friction head loss by stock factor.
#pragma once
#include "kit/run.h"

namespace tavlor {

// Menu key 4: runs from the job header to the result list and its report, or to one of the
// screens that end a run without a result; Y to change the criteria there starts a new run.
// Run it through run_program, whose trap starts it again after an error.
void run_stock_sizing(RunRecord& run);


}  // namespace tavlor
