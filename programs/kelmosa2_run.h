// KELMOSA2, the paper-stock friction loss: the friction head loss of a pulp suspension in one
// pipe segment from the correlation coefficients of its stock, for temperature and material.
#pragma once
#include <string>
#include <string_view>

#include "kit/dialog.h"
#include "kit/program.h"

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

// Menu key 5: the input dialog from the job header to its confirmation, repeated until the
// input is confirmed, then the results and, on request, the report. Run it through
// run_program, whose trap starts it again after an error.
void run_stock_friction();

// Its name and number on the main menu, version 3.00, printing messages on row 22.
inline constexpr ProgramRecord Kelmosa2 = {"5 - K E L M O S A 2 - E", "3.00", 22, TrapKind::Program, 'E', run_stock_friction};

}  // namespace tavlor
