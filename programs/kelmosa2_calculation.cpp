// Stock friction loss by correlation coefficients. Every stored value is single; each formula
// is evaluated in double from its single operands and single constants and rounded once,
// where the checks also catch faults.
#include "programs/kelmosa2_calculation.h"

#include "programs/kelmosa1_calculation.h"
#include "rules/errors.h"

namespace tavlor {

void select_stock(StockFrictionRun& run, int stock) {
    run.coefficients = stock_coefficients(stock);
    run.stock = static_cast<std::int16_t>(stock);
}

void select_material(StockFrictionRun& run, int material) {
    const StockMaterialRow& row = stock_material(material);
    run.material = static_cast<std::int16_t>(material);
    run.material_name = row.name;
    run.F2 = row.F2;
    run.F4 = StockF4;
    run.F5 = StockF5;
}

float temperature_factor(float T) {
    return checked_single(static_cast<double>(1.528f) - static_cast<double>(0.00556f) * T);
}

void set_operating_temperature(StockFrictionRun& run, float T) {
    run.T = T;
    run.F1 = temperature_factor(T);
    run.F = checked_single(static_cast<double>(run.F1) * run.F2 * run.F4 * run.F5);
}

float compute_v_max(StockFrictionRun& run) {
    const StockCoefficientRow& k = run.coefficients;
    run.VMAX = checked_single(k.k_prime * checked_power(run.C, k.delta));
    return run.VMAX;
}

float compute_actual_velocity(StockFrictionRun& run) {
    run.V = flow_velocity(run.Q, run.D);
    return run.V;
}

float compute_v_water(StockFrictionRun& run) {
    run.VW = checked_single(4.0 * checked_power(run.C, 1.4f));
    return run.VW;
}

float compute_head_loss(StockFrictionRun& run) {
    // Between V MAX and V WATER the curve is flat: the loss is the one at V MAX.
    run.Vf = (run.VMAX < run.V && run.V < run.VW) ? run.VMAX : run.V;
    double hl;
    if (run.Vf > run.VW) {
        hl = checked_power(run.Vf, 1.75f) * checked_power(run.D, -1.25f) * 0.579f;
    } else {
        const StockCoefficientRow& k = run.coefficients;
        hl = checked_power(run.Vf, k.alpha) * checked_power(run.C, k.beta) *
             checked_power(run.D, k.gamma) * run.F * k.k;
    }
    run.HL = checked_single(hl);
    return run.HL;
}

float compute_total_head(StockFrictionRun& run) {
    run.total_head = checked_single(static_cast<double>(run.L) * run.HL / 100.0);
    return run.total_head;
}

float compute_velocity_head(StockFrictionRun& run) {
    run.velocity_head = checked_single(static_cast<double>(run.V) * run.V / 64.4f);
    return run.velocity_head;
}

void compute_stock_friction(StockFrictionRun& run) {
    compute_v_max(run);
    compute_actual_velocity(run);
    compute_v_water(run);
    compute_head_loss(run);
    compute_total_head(run);
    compute_velocity_head(run);
}

bool velocity_below_v_max(const StockFrictionRun& run) { return run.V < run.VMAX; }

}  // namespace tavlor
