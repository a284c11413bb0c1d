// Stock friction loss by correlation coefficients. All numbers are single precision and every
// operation rounds to single, as the printed digits show at their rounding boundaries (F1 at
// 228 °F is .2603199, not the .26032 of a formula rounded once); the checks catch faults as
// they arise. A product whose factors are all non-zero is checked once at its end: an
// overflow on the way stays infinite to that check.
#include "programs/kelmosa2_calculation.h"

#include "engineering/flow_table.h"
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

float temperature_factor(float T) { return checked_single(1.528f - 0.00556f * T); }

void set_operating_temperature(StockFrictionRun& run, float T) {
    run.T = T;
    run.F1 = temperature_factor(T);
    run.F = checked_single(run.F1 * run.F2 * run.F4 * run.F5);
}

float compute_v_max(StockFrictionRun& run) {
    const StockCoefficientRow& k = run.coefficients;
    run.VMAX = checked_single(k.k_prime * checked_single_power(run.C, k.delta));
    return run.VMAX;
}

float compute_actual_velocity(StockFrictionRun& run) {
    run.V = flow_velocity(run.Q, run.D);
    return run.V;
}

float compute_v_water(StockFrictionRun& run) {
    run.VW = checked_single(4.0f * checked_single_power(run.C, 1.4f));
    return run.VW;
}

float water_line_head_loss(float V, float D) {
    return checked_single(checked_single_power(V, 1.75f) * checked_single_power(D, -1.25f) * 0.579f);
}

float compute_head_loss(StockFrictionRun& run) {
    // Between V MAX and V WATER the curve is flat: the loss is the one at V MAX.
    run.Vf = (run.VMAX < run.V && run.V < run.VW) ? run.VMAX : run.V;
    if (run.Vf > run.VW) {
        run.HL = water_line_head_loss(run.Vf, run.D);
    } else {
        // F is 0 at an operating temperature of about 274.8 °F: the product before it is
        // checked on its own.
        const StockCoefficientRow& k = run.coefficients;
        const float curve = checked_single(checked_single_power(run.Vf, k.alpha) *
                                           checked_single_power(run.C, k.beta) *
                                           checked_single_power(run.D, k.gamma));
        run.HL = checked_single(curve * run.F * k.k);
    }
    return run.HL;
}

float head_loss_at_velocity(const StockFrictionRun& run, float V) {
    StockFrictionRun at = run;
    at.V = V;
    return compute_head_loss(at);
}

float compute_total_head(StockFrictionRun& run) {
    run.total_head = checked_single(run.L * run.HL / 100.0f);
    return run.total_head;
}

float compute_velocity_head(StockFrictionRun& run) {
    run.velocity_head = checked_single(run.V * run.V / 64.4f);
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
