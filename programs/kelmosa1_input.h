// KELMOSA1's dialog: the job header, the stock and its factor, the technical data with the
// consistency limits and the velocity band, the texts their fields keep and the checks that
// take them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engineering/stock_tables.h"
#include "kit/dialog.h"
#include "programs/kelmosa1_calculation.h"

namespace tavlor {

// The name field of the user's own stock holds this many characters.
inline constexpr std::size_t UserStockNameWidth = 20;

// The checks of the technical data. A consistency outside its limits asks whether to change
// it (N ends the run); the velocities are asked again together until the maximum exceeds the
// minimum.
struct StockSizingChecks {
    NumberCheck flow, consistency, max_velocity, min_velocity;
};
inline constexpr StockSizingChecks StockSizingFieldChecks{
    {nullptr, [](float Q) { return Q == 0; }, "any value but 0"},
    {nullptr, [](float C) { return !(C >= 2 && C <= 6); }, "2 to 6 per cent"},
    {nullptr, [](float V) { return V == 0; }, "any value but 0"},
    {nullptr, [](float V) { return V == 0; }, "any value but 0"},
};
inline bool velocity_band_valid(float Vmax, float Vmin) { return Vmax > Vmin; }
inline constexpr std::string_view VelocityBandText = "MAXIMUM VELOCITY must be greater than MINIMUM VELOCITY";

// The texts of the program's fields and its one answer text for the Y/N questions (the
// consistency question, the criteria question and the hard copy); each offers what was last
// accepted in it for the whole run of the suite.
struct StockSizingFieldTexts {
    std::string selection, factor, flow, consistency, max_velocity, min_velocity;
    std::string answer;
};
inline StockSizingFieldTexts StockSizingFields;

// The dialog from the job header to the velocity band: the run takes the selection and its
// stock factor from factors (whose row 10 the user's own stock is typed into), then Q, C, Vmax
// and Vmin. False when the user ends the run at the consistency question.
bool ask_stock_sizing_input(StockSizingRun& run, StockFactorTable& factors);

}  // namespace tavlor
