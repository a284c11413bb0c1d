// Linear interpolation in the compiled water tables, in single precision.
#include "engineering/water.h"

#include <span>

namespace tavlor {

namespace {

// The value at t in the first interval (T_k, T_k+1] that holds t; at the table's first
// temperature the first value. Nothing when t lies outside the table. Worked in single
// precision in the order v_k - (t - T_k) * (v_k - v_k+1) / (T_k+1 - T_k), each operation
// rounding to single; within the table no value can overflow or divide by zero.
std::optional<float> interpolate(std::span<const WaterTablePoint> table, float t) {
    if (t == table.front().temperature) return table.front().value;
    for (std::size_t k = 0; k + 1 < table.size(); ++k) {
        const WaterTablePoint lo = table[k], hi = table[k + 1];
        if (lo.temperature < t && t <= hi.temperature) {
            const float fall = (t - lo.temperature) * (lo.value - hi.value);
            return lo.value - fall / (hi.temperature - lo.temperature);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<WaterProperties> water_properties(float t) {
    const std::optional<float> sg = interpolate(WaterGravityTable, t);
    const std::optional<float> nu = interpolate(WaterViscosityTable, t);
    if (!sg || !nu) return std::nullopt;
    return WaterProperties{*sg, *nu * *sg};
}

}  // namespace tavlor
