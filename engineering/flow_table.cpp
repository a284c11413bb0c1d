// Row searches of the three pressure-drop tables. They share the walk through the flow series
// and the sizes; only the values of a candidate row and its limit differ.
#include "engineering/flow_table.h"

#include <optional>

#include "engineering/friction.h"
#include "engineering/gas.h"
#include "engineering/steam_properties.h"
#include "rules/errors.h"

namespace tavlor {

namespace {

// Finds for one flow rate after another the first pipe size, from the current one upward, that
// keeps the pressure drop (steam, gas) or the velocity (liquid) within the limit. For steam and
// gas a start function first works out the fluid's values; each next_row call then gives one row
// or the reason the table ends. The position lives in the search object and is moved on by the
// shared walk, so the same object has to be passed to successive calls.
double fifth_power(float d) {
    const double x = d;
    return x * x * x * x * x;
}

// Widened before multiplying, so the product is not rounded to single precision.
double square(float x) { return double(x) * x; }

// Walks the series from the search's position: for the current flow rate, the sizes from the
// current size upward until candidate(Q, j, d) gives a row within the limit. The size index is
// kept for the next flow rate.
template <std::size_t N, typename Candidate>
TableStep walk(TablePosition& at, const std::array<float, N>& flows, const PipeSizes& sizes,
               Candidate candidate) {
    for (;;) {
        // Both indexes may stand one past their last value, so they are tested before either array
        // is read. Neither moves once an end is reached: a further call gives the same answer.
        if (at.flow_index > static_cast<std::int16_t>(N)) return TableEnd::SeriesComplete;
        if (at.size_index > LargestTableSize) return TableEnd::LargestSizeExceeded;
        const float flow = flows[at.flow_index - 1];
        const float d = sizes[at.size_index].inside_diameter;
        if (const std::optional<TableRow> row = candidate(flow, at.size_index, d)) {
            // Only the flow moves on. If flow 3 fits size 5, the next call starts flow 4 at size
            // 5, and sizes already rejected are not tried again.
            ++at.flow_index;
            return *row;
        }
        ++at.size_index;
    }
}

}  // namespace

float flow_velocity(float flow, float d) {
    const float d2 = checked_single(d * d);
    return checked_single(checked_single_divide(flow, d2) * 0.4085f);
}

SteamTableSearch start_steam_table(float P, float t, float max_pressure_drop, float roughness) {
    const double v = steam_specific_volume(P, t);
    const float mu = steam_viscosity(P, t);
    return SteamTableSearch{v, mu, max_pressure_drop, roughness};
}

GasTableSearch start_gas_table(float P, float t, float SG, float mu, float max_pressure_drop,
                               float roughness) {
    const double Pa = double(P) + GasAtmosphericPressure;
    const float Ta = checked_single(t + 460.0f);
    return GasTableSearch{Pa, Ta, SG, mu, max_pressure_drop, roughness};
}

TableStep next_row(SteamTableSearch& s, const PipeSizes& sizes) {
    return walk(s.position, SteamFlowRates, sizes,
                [&s](float W, std::int16_t j, float d) -> std::optional<TableRow> {
                    const float Re = reynolds_number(W, d, s.viscosity);
                    const float f = friction_factor_unbounded(Re, s.roughness, d);
                    const double dp = checked_double(
                        checked_divide(0.000336 * f * square(W), fifth_power(d)) *
                        s.specific_volume);
                    // A drop equal to the limit is accepted. The velocity is worked out only for a
                    // size that passes.
                    if (dp > s.max_pressure_drop) return std::nullopt;
                    const double V =
                        checked_double(checked_divide(W * 3.06, square(d)) * s.specific_volume);
                    return TableRow{W, j, dp, V};
                });
}

TableStep next_row(LiquidTableSearch& s, const PipeSizes& sizes) {
    return walk(s.position, LiquidFlowRates, sizes,
                [&s](float Q, std::int16_t j, float d) -> std::optional<TableRow> {
                    // Single precision throughout, each operation rounding to single: a
                    // velocity at the limit is taken or refused as single arithmetic has it.
                    // Products by a non-zero factor keep an overflow infinite to their check.
                    const float Re = checked_single(
                        checked_single_divide(Q, checked_single(d * s.viscosity)) * 3162.0f *
                        s.specific_gravity);
                    const float f = friction_factor_unbounded(Re, s.roughness, d);
                    const float h = checked_single(
                        checked_single_divide(Q * Q * f, checked_single_power(d, 5.0f)) * 3.122f);
                    const float v = flow_velocity(Q, d);
                    if (v > s.max_velocity) return std::nullopt;
                    return TableRow{Q, j, h, v};
                });
}

TableStep next_row(GasTableSearch& s, const PipeSizes& sizes) {
    return walk(s.position, GasFlowRates, sizes,
                [&s](float Q, std::int16_t j, float d) -> std::optional<TableRow> {
                    const float Re = gas_reynolds_number(Q, d, s.specific_gravity, s.viscosity);
                    const float f = friction_factor_unbounded(Re, s.roughness, d);
                    const double Ta = s.absolute_temperature, Pa = s.absolute_pressure;
                    // Absolute pressure divides both this drop and the velocity below: at twice
                    // the pressure, with the other values unchanged, each is halved.
                    const double dp = checked_double(
                        checked_divide(1e-7 * f * square(Q) * 7.26 * s.specific_gravity * Ta,
                                       fifth_power(d) * Pa));
                    if (dp > s.max_pressure_drop) return std::nullopt;
                    const double V =
                        checked_double(checked_divide(Q * 0.0864999 * Ta, square(d) * Pa));
                    return TableRow{Q, j, dp, V};
                });
}

}  // namespace tavlor
