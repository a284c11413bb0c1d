// Stock line sizing: velocity scan over the stainless Schedule 10 sizes and the head loss by
// stock factor. Every stored value is single; each formula is evaluated in double from its
// single operands and single constants and rounded once, where the checks also catch faults.
#include "programs/kelmosa1_calculation.h"

#include "rules/errors.h"

namespace tavlor {

float flow_velocity(float flow, float d) {
    const double d2 = static_cast<double>(d) * d;
    return checked_single(checked_divide(flow, d2) * 0.4085f);
}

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
    const double q = checked_power(Q, 0.364f);
    const double c = checked_power(C, 1.893f);
    const double d = checked_power(D, 2.063f);
    return checked_single(checked_divide(q * c, d) * 9.1508f * K);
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
