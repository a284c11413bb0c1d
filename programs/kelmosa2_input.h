// KELMOSA2's dialog: the job header, the stock and the piping material, the technical data and
// their confirmation, with the texts their fields keep and the checks that take them.
#pragma once
#include <string>

#include "kit/dialog.h"
#include "programs/kelmosa2_calculation.h"

namespace tavlor {

// The checks of the technical data: every value but 0 is taken, negatives too.
struct StockFrictionChecks {
    NumberCheck temperature, flow, diameter, consistency, length;
};
inline constexpr StockFrictionChecks StockFrictionFieldChecks{
    {nullptr, [](float T) { return T == 0; }, "any value but 0"},
    {nullptr, [](float Q) { return Q == 0; }, "any value but 0"},
    {nullptr, [](float D) { return D == 0; }, "any value but 0"},
    {nullptr, [](float C) { return C == 0; }, "any value but 0"},
    {nullptr, [](float L) { return L == 0; }, "any value but 0"},
};

// The texts of the program's fields, the confirmation and the hard-copy answer included; each
// offers what was last accepted in it for the whole run of the suite.
struct StockFrictionFieldTexts {
    std::string stock, material, temperature, flow, diameter, consistency, length;
    std::string confirmation, hard_copy;
};
inline StockFrictionFieldTexts StockFrictionFields;

// The dialog from the job header to its confirmation, asked again from the job header until
// the input is confirmed; the run then holds the stock, the material, the technical data with
// their F factors, and the actual velocity.
void ask_stock_friction_input(StockFrictionRun& run);

}  // namespace tavlor
