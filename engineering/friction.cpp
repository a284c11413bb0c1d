// Friction factor: Churchill (1977) for the transition and turbulent regimes, laminar below.
#include "engineering/friction.h"

#include <algorithm>
#include <cmath>

#include "rules/errors.h"

namespace tavlor {

float friction_factor_unbounded(float Re, float roughness, float d) {
    // The comparison is strict: 2000 itself is laminar.
    if (!(Re > 2000.0f)) return checked_single(checked_divide(64.0, Re));

    // Worked in double and rounded to single once, like the steam properties: (A + B)^1.5
    // leaves the single range for a smooth pipe at a Reynolds number above about 5e8, which
    // the tables reach with the bound lifted.
    const double R = Re;
    // 3.24 * eps / d is 0.27 times the relative roughness 12 * eps / d (eps in ft, d in in).
    const double a = checked_double(std::pow(7.0 / R, 0.9) + checked_divide(3.24 * roughness, d));
    const double ln = checked_double(std::log(checked_divide(1.0, a)));
    // Even powers of finite values, never negative: an overflow of either makes A + B and its
    // power infinite, and the check of that power raises the 6 their own checks would.
    const double A = std::pow(2.457 * ln, 16);
    const double B = std::pow(37530.0 / R, 16);
    const double sum = checked_double(std::pow(8.0 / R, 12) +
                                      checked_divide(1.0, checked_power(A + B, 1.5)));
    return checked_single(8.0 * checked_power(sum, 1.0 / 12.0));
}

float friction_factor(float Re, float roughness, float d) {
    return friction_factor_unbounded(std::min(Re, 1e8f), roughness, d);
}

}  // namespace tavlor
