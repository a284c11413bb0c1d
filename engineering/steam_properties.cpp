// Steam properties: the Keenan-Keyes equation of state for the specific volume, a Sutherland
// term with a pressure correction for the viscosity, and the mixed-unit Reynolds number.
#include "engineering/steam_properties.h"

#include <cmath>

#include "rules/errors.h"

namespace tavlor {

namespace {

// Every intermediate is held in double: the high powers of the equation of state (tau^24,
// p^12, 6.768e64) lie far outside single precision. The terms are checked as they are formed
// so that an overflow is reported as such and not as the NaN of a later inf - inf. Where a
// run of operations on checked, finite values can only end infinite if it became infinite on
// the way (a product of non-zero factors, a sum of finite terms), one check at its end raises
// what a check at every step would: 6. A check stays wherever a NaN could arise instead.
double checked(double value) { return checked_double(value); }

// Absolute temperature in kelvin from degrees Fahrenheit.
double kelvin(float t) { return (5.0 * t - 160.0) / 9.0 + 273.16; }

double absolute_psi(float P) { return static_cast<double>(P) + AtmosphericPressure; }

// base^(n + times) from base^n, by repeated multiplication: each power of the chain is the one
// before times the base, so a power taken from the middle of a chain is bit for bit the power
// formed on its own from 1, and the powers of one base share one chain.
double multiply_on(double power, double base, int times) {
    for (int k = 0; k < times; ++k) power *= base;
    return power;
}

}  // namespace

float steam_specific_volume(float P, float t) {
    const double T = kelvin(t);
    const double tau = checked_divide(1.0, T);
    const double p = absolute_psi(P) / AtmosphericPressure;

    const double tau2 = checked(tau * tau);
    // 10^(80870 tau^2) can only be infinite for a large tau, so an infinite one makes B0
    // infinite.
    const double B0 = checked(1.89 - 2641.62 * tau * std::pow(10.0, 80870.0 * tau2));
    const double g1 = checked(82.546 * tau - 1.6246e5 * tau2);
    const double g2 = checked(0.21828 - 1.2697e5 * tau2);
    // A finite tau^24 bounds tau^3 and tau^12, whichever side of 1 tau lies.
    const double tau3 = multiply_on(tau, tau, 2);
    const double tau12 = multiply_on(tau3, tau, 9);
    const double tau24 = checked(multiply_on(tau12, tau, 12));
    const double g3 = checked(3.635e-4 - 6.768e64 * tau24);

    // B0 is negative over the working range; repeated multiplication keeps the sign of its
    // odd powers.
    const double term1 = checked(B0 * B0 * g1 * tau * p);
    const double B0_4 = checked(multiply_on(B0, B0, 3));
    const double p3 = checked(multiply_on(p, p, 2));
    const double term2 = checked(B0_4 * g2 * tau3 * p3);
    const double B0_13 = checked(multiply_on(B0_4, B0, 9));
    const double p12 = checked(multiply_on(p3, p, 9));
    const double term3 = checked(B0_13 * g3 * tau12 * p12);
    const double B = checked(B0 + term1 + term2 - term3);

    const double ideal = checked_divide(4.55504 * T, p);
    return checked_single((ideal + B) / 62.4278);
}

float steam_viscosity(float P, float t) {
    const double T = kelvin(t);
    const double tau = checked_divide(1.0, T);
    const double Pk = absolute_psi(P) / 14.223;

    const double mu0 = checked_divide(0.001501 * checked(std::sqrt(T)), 1.0 + 446.8 * tau);
    const double c1 = checked(6.36 - 0.00231 * std::pow(10.0, 1340.0 * tau));
    const double c2 = checked(0.0389 * std::pow(10.0, -0.005476 * T));
    // mu0 is finite, so the sum is a NaN or infinite exactly when the pressure term is.
    return checked_single(mu0 + 0.01 * (Pk * tau * c1 + c2 * Pk * Pk));
}

float reynolds_number(float W, float d, float mu) {
    return checked_single(checked_divide(6.31 * W, static_cast<double>(d) * mu));
}

}  // namespace tavlor
