// Steam properties at the reference states, and the faults an impossible state raises.
#include <gtest/gtest.h>

#include <cmath>

#include "engineering/steam_properties.h"
#include "float_grid.h"
#include "raised.h"
#include "rules/errors.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

// The equations as first written, every operation checked on its own: the functions must give
// the same bits and raise the same code as this form for every state.
namespace step_by_step {

double checked(double value) { return checked_double(value); }

double kelvin(float t) { return (5.0 * t - 160.0) / 9.0 + 273.16; }

double absolute_psi(float P) { return static_cast<double>(P) + AtmosphericPressure; }

double integer_power(double base, int exponent) {
    double result = 1.0;
    for (int k = 0; k < exponent; ++k) result = checked(result * base);
    return result;
}

float specific_volume(float P, float t) {
    const double T = kelvin(t);
    const double tau = checked_divide(1.0, T);
    const double p = absolute_psi(P) / AtmosphericPressure;
    const double tau2 = checked(tau * tau);
    const double B0 = checked(1.89 - 2641.62 * tau * checked_power(10.0, 80870.0 * tau2));
    const double g1 = checked(82.546 * tau - 1.6246e5 * tau2);
    const double g2 = checked(0.21828 - 1.2697e5 * tau2);
    const double g3 = checked(3.635e-4 - checked(6.768e64 * integer_power(tau, 24)));
    const double term1 = checked(B0 * B0 * g1 * tau * p);
    const double term2 = checked(integer_power(B0, 4) * g2 * integer_power(tau, 3) * integer_power(p, 3));
    const double term3 = checked(integer_power(B0, 13) * g3 * integer_power(tau, 12) * integer_power(p, 12));
    const double B = checked(checked(checked(B0 + term1) + term2) - term3);
    const double ideal = checked_divide(4.55504 * T, p);
    return checked_single(checked(ideal + B) / 62.4278);
}

float viscosity(float P, float t) {
    const double T = kelvin(t);
    const double tau = checked_divide(1.0, T);
    const double Pk = absolute_psi(P) / 14.223;
    const double mu0 = checked_divide(0.001501 * checked(std::sqrt(T)), 1.0 + 446.8 * tau);
    const double c1 = checked(6.36 - 0.00231 * checked_power(10.0, 1340.0 * tau));
    const double c2 = checked(0.0389 * checked_power(10.0, -0.005476 * T));
    return checked_single(checked(mu0 + 0.01 * checked(Pk * tau * c1 + c2 * Pk * Pk)));
}

}  // namespace step_by_step

struct VolumeCase {
    float P, t, v, tolerance;
};

}  // namespace

TEST(SteamProperties, SpecificVolumeAtReferenceStates) {
    const VolumeCase cases[] = {
        {0.0f, 212.0f, 26.80f, 0.005f},    // atmospheric, at saturation
        {1350.0f, 975.0f, 0.5835f, 0.00005f},
        {2485.3f, 700.0f, 0.1686f, 0.00005f},  // near saturation: the B0^13 term matters
        {125.0f, 345.0f, 3.183f, 0.0005f},     // below saturation: evaluated all the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P << " psig, " << c.t << " F");
        const float v = steam_specific_volume(c.P, c.t);
        EXPECT_NEAR(v, c.v, c.tolerance);
    }
}

TEST(SteamProperties, ViscosityAtReferenceStates) {
    EXPECT_NEAR(steam_viscosity(0.0f, 212.0f), 0.01313f, 0.000005f);
    EXPECT_NEAR(steam_viscosity(1350.0f, 975.0f), 0.03483f, 0.000005f);
}

TEST(SteamProperties, ReynoldsNumberUsesTheMixedUnitFactor) {
    EXPECT_NEAR(reynolds_number(600000.0f, 12.5f, 0.03483f), 8.70e6f, 0.005e6f);
    // The factor is 6.31 exactly: 100 lb/h through 1 in at 1 cP.
    EXPECT_FLOAT_EQ(reynolds_number(100.0f, 1.0f, 1.0f), 631.0f);
}

TEST(SteamProperties, NegativeGaugePressuresAreEvaluated) {
    // The segment march may fall below 0 psig; the formulas are evaluated there too.
    EXPECT_TRUE(std::isfinite(steam_specific_volume(-5.0f, 400.0f)));
    EXPECT_GT(steam_specific_volume(-5.0f, 400.0f), steam_specific_volume(0.0f, 400.0f));
    EXPECT_TRUE(std::isfinite(steam_viscosity(-14.6959f, 400.0f)));
}

TEST(SteamProperties, ArithmeticFaultsRaiseRunTimeErrors) {
    // An absolute pressure of exactly zero divides by zero in the equation of state.
    EXPECT_EQ(raised_code([] { steam_specific_volume(-14.6959f, 400.0f); }), DivisionByZero);
    // Near absolute zero 10^(80870 tau^2) is beyond every range.
    EXPECT_EQ(raised_code([] { steam_specific_volume(0.0f, -450.0f); }), Overflow);
    // Below absolute zero the Sutherland term takes the root of a negative temperature.
    EXPECT_EQ(raised_code([] { steam_viscosity(0.0f, -500.0f); }), IllegalFunctionCall);
    EXPECT_EQ(raised_code([] { reynolds_number(1000.0f, 0.0f, 0.02f); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { reynolds_number(1000.0f, 2.0f, 0.0f); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { reynolds_number(3e38f, 1e-3f, 1e-3f); }), Overflow);
}

// Pressures and temperatures: the working range in fine steps, the states where the
// equations break down (the absolute zeros of pressure and temperature, huge values) float by
// float, and random states over the whole range.
TEST(SteamProperties, SameBitsAndFaultsAsTheStepByStepForm) {
    std::vector<float> pressures = grid::steps(-14.6959f, 3200.0f, 321);
    std::vector<float> temperatures = grid::steps(-100.0f, 1600.0f, 341);
    for (const auto& values : {grid::around(-14.6959f, 40), grid::around(0.0f, 10), grid::extremes(),
                               grid::steps(-1e6f, 1e6f, 41)})
        pressures.insert(pressures.end(), values.begin(), values.end());
    // Absolute zero is -459.688 F in these equations.
    for (const auto& values : {grid::around(-459.688f, 200), grid::steps(-1e6f, -100.0f, 41), grid::extremes()})
        temperatures.insert(temperatures.end(), values.begin(), values.end());
    const std::vector<float> random_P = grid::random_bits(30000, 1), random_t = grid::random_bits(30000, 2);

    long states = 0, mismatches = 0;
    auto compare = [&](float P, float t) {
        ++states;
        const bool same = grid::outcome([&] { return steam_specific_volume(P, t); }) ==
                              grid::outcome([&] { return step_by_step::specific_volume(P, t); }) &&
                          grid::outcome([&] { return steam_viscosity(P, t); }) ==
                              grid::outcome([&] { return step_by_step::viscosity(P, t); });
        if (!same && ++mismatches <= 10) ADD_FAILURE() << "P " << P << " psig, t " << t << " F";
    };
    for (float P : pressures)
        for (float t : temperatures) compare(P, t);
    for (std::size_t k = 0; k < random_P.size(); ++k) compare(random_P[k], random_t[k]);
    EXPECT_EQ(mismatches, 0) << "of " << states << " states";
}
