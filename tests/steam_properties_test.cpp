// Steam properties at the reference states, and the faults an impossible state raises.
#include <gtest/gtest.h>

#include <cmath>

#include "rules/errors.h"
#include "engineering/steam_properties.h"
#include "raised.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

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
