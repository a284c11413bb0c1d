// The steam property and friction formulas written lean, as the floor of the steam
// benchmarks: the suite's operations in the suite's order, in float and double as it holds
// them, with no checks at all. Each gives the suite's value wherever the suite raises nothing.
#pragma once
#include <algorithm>
#include <cmath>

namespace lean {

// Pressure of one atmosphere in psi, added to gauge pressure. Kept a float because a double
// constant would shift the last digits of the results.
constexpr float Atmosphere = 14.6959f;

// Fahrenheit to kelvin: 212 gives 900 / 9 + 273.16 = 373.16.
inline double kelvin(float t) { return (5.0 * t - 160.0) / 9.0 + 273.16; }

// Gives power times base to the given count, by repeated multiplication, whose rounding can differ
// from that of std::pow.
inline double multiply_on(double power, double base, int times) {
    for (int k = 0; k < times; ++k) power *= base;
    return power;
}

// Cubic feet per pound from psig and Fahrenheit. Higher powers build on lower ones: tau12 carried
// on 12 times is tau to the 24th, B0_4 carried on 9 times is B0 to the 13th.
inline float specific_volume(float P, float t) {
    const double T = kelvin(t);
    const double tau = 1.0 / T;
    const double p = (static_cast<double>(P) + Atmosphere) / Atmosphere;
    const double tau2 = tau * tau;
    const double B0 = 1.89 - 2641.62 * tau * std::pow(10.0, 80870.0 * tau2);
    const double g1 = 82.546 * tau - 1.6246e5 * tau2;
    const double g2 = 0.21828 - 1.2697e5 * tau2;
    const double tau3 = multiply_on(tau, tau, 2);
    const double tau12 = multiply_on(tau3, tau, 9);
    const double g3 = 3.635e-4 - 6.768e64 * multiply_on(tau12, tau, 12);
    const double B0_4 = multiply_on(B0, B0, 3);
    const double p3 = multiply_on(p, p, 2);
    const double B = B0 + B0 * B0 * g1 * tau * p + B0_4 * g2 * tau3 * p3 -
                     multiply_on(B0_4, B0, 9) * g3 * tau12 * multiply_on(p3, p, 9);
    // The sum is in cubic centimetres per gram; 62.4278 turns it into cubic feet per pound.
    return static_cast<float>((4.55504 * T / p + B) / 62.4278);
}

inline float viscosity(float P, float t) {
    const double T = kelvin(t);
    const double tau = 1.0 / T;
    const double Pk = (static_cast<double>(P) + Atmosphere) / 14.223;
    const double mu0 = 0.001501 * std::sqrt(T) / (1.0 + 446.8 * tau);
    const double c1 = 6.36 - 0.00231 * std::pow(10.0, 1340.0 * tau);
    const double c2 = 0.0389 * std::pow(10.0, -0.005476 * T);
    return static_cast<float>(mu0 + 0.01 * (Pk * tau * c1 + c2 * Pk * Pk));
}

inline float reynolds_number(float W, float d, float mu) {
    return static_cast<float>(6.31 * W / (static_cast<double>(d) * mu));
}

// Laminar flow takes 64 / Re, so 2000 itself gives 0.032; the negated test sends a NaN there too.
// Roughness is in feet and d in inches, hence 3.24 = 0.27 * 12.
inline float friction_factor_unbounded(float Re, float roughness, float d) {
    if (!(Re > 2000.0f)) return static_cast<float>(64.0 / Re);
    const double R = Re;
    const double a = std::pow(7.0 / R, 0.9) + 3.24 * roughness / d;
    const double ln = std::log(1.0 / a);
    const double A = std::pow(2.457 * ln, 16);
    const double B = std::pow(37530.0 / R, 16);
    const double sum = std::pow(8.0 / R, 12) + 1.0 / std::pow(A + B, 1.5);
    return static_cast<float>(8.0 * std::pow(sum, 1.0 / 12.0));
}

// Holds Re at 1e8, so 2e8 gives the factor of 1e8; the lean table search calls the unbounded form
// instead.
inline float friction_factor(float Re, float roughness, float d) {
    return friction_factor_unbounded(std::min(Re, 1e8f), roughness, d);
}

}  // namespace lean
