// Steam properties: the Keenan-Keyes equation of state for the specific volume, a Sutherland
// term with a pressure correction for the viscosity, and the mixed-unit Reynolds number.
#include "engineering/steam_properties.h"

#include <cmath>

#include "rules/errors.h"

namespace tavlor {

namespace {

// Every intermediate is held in double: the high powers of the equation of state (tau^24,
// p^12, 6.768e64) lie far outside single precision. Each term is checked as it is formed so
// that an overflow is reported as such and not as the NaN of a later inf - inf.
double checked(double value) { return checked_double(value); }

// Absolute temperature in kelvin from degrees Fahrenheit.
double kelvin(float t) { return (5.0 * t - 160.0) / 9.0 + 273.16; }

double absolute_psi(float P) { return static_cast<double>(P) + AtmosphericPressure; }

double integer_power(double base, int exponent) {
    double result = 1.0;
    for (int k = 0; k < exponent; ++k) result = checked(result * base);
    return result;
}

}  // namespace

float steam_specific_volume(float P, float t) {
    const double T = kelvin(t);
    const double tau = checked_divide(1.0, T);
    const double p = absolute_psi(P) / AtmosphericPressure;

    const double tau2 = checked(tau * tau);
    const double B0 = checked(1.89 - 2641.62 * tau * checked_power(10.0, 80870.0 * tau2));
    const double g1 = checked(82.546 * tau - 1.6246e5 * tau2);
    const double g2 = checked(0.21828 - 1.2697e5 * tau2);
    const double g3 = checked(3.635e-4 - checked(6.768e64 * integer_power(tau, 24)));

    // B0 is negative over the working range; repeated multiplication keeps the sign of its
    // odd powers.
    const double term1 = checked(B0 * B0 * g1 * tau * p);
    const double term2 = checked(integer_power(B0, 4) * g2 * integer_power(tau, 3) *
                                 integer_power(p, 3));
    const double term3 = checked(integer_power(B0, 13) * g3 * integer_power(tau, 12) *
                                 integer_power(p, 12));
    const double B = checked(checked(checked(B0 + term1) + term2) - term3);

    const double ideal = checked_divide(4.55504 * T, p);
    return checked_single(checked(ideal + B) / 62.4278);
}

float steam_viscosity(float P, float t) {
    const double T = kelvin(t);
    const double tau = checked_divide(1.0, T);
    const double Pk = absolute_psi(P) / 14.223;

    const double mu0 = checked_divide(0.001501 * checked(std::sqrt(T)), 1.0 + 446.8 * tau);
    const double c1 = checked(6.36 - 0.00231 * checked_power(10.0, 1340.0 * tau));
    const double c2 = checked(0.0389 * checked_power(10.0, -0.005476 * T));
    return checked_single(checked(mu0 + 0.01 * checked(Pk * tau * c1 + c2 * Pk * Pk)));
}

float reynolds_number(float W, float d, float mu) {
    return checked_single(checked_divide(6.31 * W, static_cast<double>(d) * mu));
}

}  // namespace tavlor
