// Linear interpolation in the compiled water tables.
#include "engineering/water.h"

#include <span>

namespace tavlor {

namespace {

// The value at t in the first interval (T_k, T_k+1] that holds t; at the table's first
// temperature the first value. Nothing when t lies outside the table.
std::optional<float> interpolate(std::span<const WaterTablePoint> table, float t) {
    if (t == table.front().temperature) return table.front().value;
    for (std::size_t k = 0; k + 1 < table.size(); ++k) {
        const WaterTablePoint lo = table[k], hi = table[k + 1];
        if (lo.temperature < t && t <= hi.temperature) {
            const double slope =
                (double(lo.value) - hi.value) / (double(hi.temperature) - lo.temperature);
            return static_cast<float>(lo.value - (double(t) - lo.temperature) * slope);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<WaterProperties> water_properties(float t) {
    const std::optional<float> sg = interpolate(WaterGravityTable, t);
    const std::optional<float> nu = interpolate(WaterViscosityTable, t);
    if (!sg || !nu) return std::nullopt;
    return WaterProperties{*sg, static_cast<float>(double(*nu) * *sg)};
}

}  // namespace tavlor
