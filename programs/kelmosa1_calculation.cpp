// Stock line sizing: velocity scan over the stainless Schedule 10 sizes and the head loss by
// stock factor. All numbers are single precision and every operation rounds to single, as the
// printed digits show at their rounding boundaries; the checks catch faults as they arise.
#include "programs/kelmosa1_calculation.h"

#include "rules/errors.h"

namespace tavlor {

StockScanEnd scan_stock_sizes(StockSizingRun& run) {
    run.V.fill(0.0f);
    run.HL.fill(0.0f);
    run.count = 0;
    constexpr int last = Sch10SizeCount - 1;
    for (int i = 0; i < Sch10SizeCount; ++i) {
        run.V[i] = flow_velocity(run.Q, Sch10StainlessTable[i].inside_diameter);
        if (run.Vmin <= run.V[i] && run.V[i] <= run.Vmax) ++run.count;
        if (run.V[0] < run.Vmin) return StockScanEnd::MinimumVelocityFailure;
        if (run.V[last] > run.Vmax) return StockScanEnd::MaximumVelocityFailure;
    }
    return run.count == 0 ? StockScanEnd::NoSize : StockScanEnd::SizesListed;
}

bool stock_row_listed(const StockSizingRun& run, int row) {
    const float v = checked_at(run.V, row - 1);
    return run.Vmin <= v && v <= run.Vmax;
}

float stock_factor_head_loss(float Q, float C, float D, float K) {
    const float q = checked_single_power(Q, 0.364f);
    const float c = checked_single_power(C, 1.893f);
    const float d = checked_single_power(D, 2.063f);
    // Each product is checked before the next factor, which may be 0 (a user's stock factor).
    const float per_diameter = checked_single_divide(checked_single(q * c), d);
    return checked_single(checked_single(per_diameter * 9.1508f) * K);
}

float compute_row_head_loss(StockSizingRun& run, int row) {
    const float hl = stock_factor_head_loss(run.Q, run.C, sch10_row(row).inside_diameter, run.K);
    checked_at(run.HL, row - 1) = hl;
    return hl;
}

void compute_listed_head_losses(StockSizingRun& run) {
    for (int row = 1; row <= Sch10SizeCount; ++row)
        if (stock_row_listed(run, row)) compute_row_head_loss(run, row);
}

}  // namespace tavlor
