// Stock friction loss by correlation coefficients: the F factors and the friction head loss
// of a pulp suspension in one straight segment of given diameter and equivalent length.
#pragma once
#include <cstdint>
#include <string_view>

#include "engineering/stock_tables.h"

namespace tavlor {

// Material-independent F factors the program holds as data; F3 exists only as the fixed "1"
// of the report.
inline constexpr float StockF4 = 1.0f;
inline constexpr float StockF5 = 1.0f;

// One run of the stock friction loss. Velocities in ft/s, Q in gpm, D in inches, C in per
// cent, L in feet, T in degrees F, head losses in feet (HL per 100 ft of pipe).
struct StockFrictionRun {
    std::int16_t stock = 0;               // row of StockCoefficientTable, 1 to 14
    StockCoefficientRow coefficients{};   // that row, description included
    std::int16_t material = 0;            // row of StockMaterialTable, 1 or 2
    std::string_view material_name;
    float T = 0.0f;
    float Q = 0.0f;
    float D = 0.0f;
    float C = 0.0f;
    float L = 0.0f;
    float F1 = 0.0f;
    float F2 = 0.0f;
    float F4 = StockF4;
    float F5 = StockF5;
    float F = 0.0f;
    float VMAX = 0.0f;           // velocity at the maximum of the friction curve
    float V = 0.0f;              // actual velocity
    float VW = 0.0f;             // V WATER, where the curve meets the water line
    float Vf = 0.0f;             // friction velocity
    float HL = 0.0f;             // friction head loss per 100 ft
    float total_head = 0.0f;     // friction head of the segment
    float velocity_head = 0.0f;  // from V, not Vf
};

// Takes the stock's coefficients and description (stock 1 to 14).
void select_stock(StockFrictionRun& run, int stock);

// Takes the material's name and F2 (material 1 or 2); F4 and F5 are 1.
void select_material(StockFrictionRun& run, int material);

// F1 = 1.528 - 0.00556 * T.
float temperature_factor(float T);

// Stores T with its F1 and F = F1 * F2 * F4 * F5; the dialog does this as soon as T is
// accepted, so the material must already be selected.
void set_operating_temperature(StockFrictionRun& run, float T);

// The calculation in the order the result screen shows it; each step stores its result in
// the run and returns it, so that a fault is raised at the line it belongs to. They raise 5
// for a negative consistency, flow or diameter (a negative base under a fractional power),
// 11 for a zero diameter and 6 when a value leaves single precision.
float compute_v_max(StockFrictionRun& run);            // K' * C^DELTA
float compute_actual_velocity(StockFrictionRun& run);  // flow_velocity(Q, D)
float compute_v_water(StockFrictionRun& run);          // 4 * C^1.4
// Vf = V, or V MAX when V MAX < V < VW (the flat region); then HL on the water line
// Vf^1.75 * D^-1.25 * 0.579 when Vf > VW, otherwise K * Vf^ALPHA * C^BETA * D^GAMMA * F.
float compute_head_loss(StockFrictionRun& run);
// The water line's HL at velocity V through diameter D: V^1.75 * D^-1.25 * 0.579.
float water_line_head_loss(float V, float D);
// The HL compute_head_loss gives the run had its actual velocity been V; the run is unchanged.
float head_loss_at_velocity(const StockFrictionRun& run, float V);
float compute_total_head(StockFrictionRun& run);     // L * HL / 100
float compute_velocity_head(StockFrictionRun& run);  // V^2 / 64.4

// All six steps in order.
void compute_stock_friction(StockFrictionRun& run);

// The operating point is on the ascending part of the curve: the screen's and the report's
// note is due.
bool velocity_below_v_max(const StockFrictionRun& run);

}  // namespace tavlor
