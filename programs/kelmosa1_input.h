// KELMOSA1's dialog: the job header, the stock and its factor, the technical data with the
// consistency limits and the velocity band, each field asked as the program's quantity table
// declares it and offering the run's text for it.
#pragma once
#include <string_view>

#include "engineering/stock_tables.h"
#include "kit/run.h"
#include "programs/kelmosa1_calculation.h"

namespace tavlor {

// The velocities are asked again together until the maximum exceeds the minimum.
inline bool velocity_band_valid(float Vmax, float Vmin) { return Vmax > Vmin; }
inline constexpr std::string_view VelocityBandText = "MAXIMUM VELOCITY must be greater than MINIMUM VELOCITY";

// The dialog from the job header to the velocity band: the sizing takes the selection and its
// stock factor from factors (whose row 10 the user's own stock is typed into), then Q, C, Vmax
// and Vmin; the job header and the fields' texts are the run's. False when the user ends the
// run at the consistency question.
bool ask_stock_sizing_input(RunRecord& run, StockSizingRun& sizing, StockFactorTable& factors);

}  // namespace tavlor
