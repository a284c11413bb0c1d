// KELMOSA2, the paper-stock friction loss: the friction head loss of a pulp suspension in one
// pipe segment from the correlation coefficients of its stock, for temperature and material.
#pragma once
#include <string>

namespace tavlor {

// The texts of the program's fields, the confirmation and the hard-copy answer included; each
// offers what was last accepted in it for the whole run of the suite.
struct StockFrictionFieldTexts {
    std::string stock, material, temperature, flow, diameter, consistency, length;
    std::string confirmation, hard_copy;
};
inline StockFrictionFieldTexts StockFrictionFields;

// Menu key 5: the input dialog from the job header to its confirmation, repeated until the
// input is confirmed, then the results and, on request, the report. Run it through
// run_program, whose trap starts it again after an error.
void run_stock_friction();

}  // namespace tavlor
