// KELMOSA1, the paper-stock line sizing: the stainless Schedule 10 sizes that carry a stock
// flow within a velocity band, with their friction head loss by stock factor.
#pragma once
#include <string>

namespace tavlor {

// The texts of the program's fields and its one answer text for the Y/N questions (the
// consistency question, the criteria question and the hard copy); each offers what was last
// accepted in it for the whole run of the suite.
struct StockSizingFieldTexts {
    std::string selection, factor, flow, consistency, max_velocity, min_velocity;
    std::string answer;
};
inline StockSizingFieldTexts StockSizingFields;

// Menu key 4: runs from the job header to the result list and its report, or to one of the
// screens that end a run without a result; Y to change the criteria there starts a new run.
// Run it through run_program, whose trap starts it again after an error.
void run_stock_sizing();

}  // namespace tavlor
