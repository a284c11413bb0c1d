// Stock line sizing by stock factor: the scan of the stainless Schedule 10 sizes against a
// velocity band, and the friction head loss of a size.
#pragma once
#include <array>
#include <cstdint>

#include "engineering/flow_table.h"
#include "engineering/stock_tables.h"

namespace tavlor {

// The velocity of a stock flow in a pipe is flow_velocity (engineering/flow_table.h).

// One run of the stock line sizing. Arrays are indexed from 0: V[i - 1] and HL[i - 1] belong
// to row i of Sch10StainlessTable.
struct StockSizingRun {
    std::int16_t selection = 0;  // row of the stock factor table, 1 to 10
    float K = 0.0f;              // stock factor of that row
    float Q = 0.0f;              // gpm
    float C = 0.0f;              // consistency, per cent
    float Vmax = 0.0f;           // ft/s
    float Vmin = 0.0f;           // ft/s
    std::array<float, Sch10SizeCount> V{};   // ft/s, 0 for rows the scan did not reach
    std::array<float, Sch10SizeCount> HL{};  // ft per 100 ft, 0 until the row's loss is computed
    std::int16_t count = 0;                  // listed rows
};

// How the scan ended: with a result list, or on one of the three screens without one.
enum class StockScanEnd {
    SizesListed,
    MinimumVelocityFailure,  // the smallest size is already too slow: quotes V[0]
    MaximumVelocityFailure,  // the largest size is still too fast: quotes V[14]
    NoSize,                  // no size lies inside the band
};

// Computes V row by row from the smallest size and counts the rows inside the band (bounds
// inclusive). Starts from cleared V, HL and count, as a run does. It stops as soon as the
// smallest size is below Vmin, or the largest size's velocity exceeds Vmax; since V[14] is 0
// until the last row is reached, a Vmax below 0 ends the scan at the first row. Raises what
// flow_velocity raises.
StockScanEnd scan_stock_sizes(StockSizingRun& run);

// Whether row (1 to 15) is on the result list: Vmin <= V <= Vmax.
bool stock_row_listed(const StockSizingRun& run, int row);

// Friction head loss in ft per 100 ft of pipe by the stock correlation, times the stock
// factor: Q^0.364 * C^1.893 / D^2.063 * 9.1508 * K, each operation in single precision.
// Raises 5 for a negative flow, consistency or diameter, 11 for a zero diameter and 6 when
// a value of it leaves single precision.
float stock_factor_head_loss(float Q, float C, float D, float K);

// HL of one row (1 to 15) from the run's data, stored in the run and returned. The result
// list computes each listed row's loss as it shows the row, so a fault shows after the rows
// before it.
float compute_row_head_loss(StockSizingRun& run, int row);

// HL of every listed row, in increasing size order.
void compute_listed_head_losses(StockSizingRun& run);

}  // namespace tavlor
