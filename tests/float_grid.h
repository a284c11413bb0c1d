// Inputs over which a fast form of a calculation is held to the step-by-step form it replaced:
// even steps over the working range, runs of neighbouring floats where a result turns into a
// fault, and random bit patterns over the whole single-precision range; and the outcome of a
// call, its result's bits or the code it raised, compared as one value.
#pragma once
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "rules/errors.h"

namespace grid {

// count values from low to high in even steps, both ends included.
inline std::vector<float> steps(float low, float high, int count) {
    std::vector<float> out;
    for (int k = 0; k < count; ++k)
        out.push_back(low + (high - low) * static_cast<float>(k) / static_cast<float>(count - 1));
    return out;
}

// The float at and the count floats on each side of a value.
inline std::vector<float> around(float value, int count) {
    std::vector<float> out{value};
    float below = value, above = value;
    for (int k = 0; k < count; ++k) {
        below = std::nextafter(below, -std::numeric_limits<float>::infinity());
        above = std::nextafter(above, std::numeric_limits<float>::infinity());
        out.push_back(below);
        out.push_back(above);
    }
    return out;
}

// Values no working range holds: the ends of the range, zeros, infinities and a NaN.
inline std::vector<float> extremes() {
    const float max = std::numeric_limits<float>::max();
    const float inf = std::numeric_limits<float>::infinity();
    return {0.0f, -0.0f, 1e-30f, -1e-30f, 1e10f, -1e10f, 1e20f, -1e20f, max, -max, inf, -inf,
            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()};
}

// count floats of random bits, NaNs and infinities among them, the same ones on every run.
inline std::vector<float> random_bits(int count, unsigned seed) {
    std::mt19937 bits(seed);
    std::vector<float> out;
    for (int k = 0; k < count; ++k) out.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
    return out;
}

// The bits of a result, or the code raised with the top bit set so that no result equals it.
inline std::uint64_t outcome(auto calculation) {
    try {
        return std::bit_cast<std::uint32_t>(static_cast<float>(calculation()));
    } catch (const tavlor::RunTimeError& e) {
        return (std::uint64_t{1} << 63) | static_cast<std::uint16_t>(e.code);
    }
}

}  // namespace grid
