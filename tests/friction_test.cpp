// Friction factor over the laminar, transition and turbulent ranges, its bound, and faults.
#include <gtest/gtest.h>

#include <cmath>

#include "rules/errors.h"
#include "engineering/friction.h"
#include "raised.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

constexpr float Roughness = 0.00015f;

}  // namespace

TEST(FrictionFactor, ReferenceValues) {
    struct Case {
        float Re, d, f, tolerance;
    };
    const Case cases[] = {
        {1000.0f, 12.5f, 0.064f, 1e-7f},     // laminar 64/Re
        {2000.0f, 12.5f, 0.032f, 1e-7f},     // 2000 itself is laminar
        {2001.0f, 12.5f, 0.03203f, 5e-6f},   // Churchill joins almost without a step
        {4000.0f, 12.5f, 0.04076f, 5e-6f},
        {100000.0f, 12.5f, 0.01871f, 5e-6f},
        {1e8f, 12.5f, 0.01287f, 5e-6f},
        {2e8f, 12.5f, 0.01287f, 5e-6f},
        {4000.0f, 1.049f, 0.04252f, 5e-6f},
        {1e8f, 1.049f, 0.02249f, 5e-6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Re " << c.Re << ", d " << c.d);
        EXPECT_NEAR(friction_factor(c.Re, Roughness, c.d), c.f, c.tolerance);
    }
}

TEST(FrictionFactor, ReynoldsNumberIsBoundedAt1e8OnlyInTheBoundedForm) {
    const float at_bound = friction_factor(1e8f, Roughness, 12.5f);
    EXPECT_EQ(friction_factor(2e8f, Roughness, 12.5f), at_bound);
    EXPECT_EQ(friction_factor(1e12f, Roughness, 12.5f), at_bound);
    EXPECT_EQ(friction_factor_unbounded(1e8f, Roughness, 12.5f), at_bound);
    EXPECT_LT(friction_factor_unbounded(2e8f, Roughness, 12.5f), at_bound);
    // Below the bound both forms agree everywhere, the laminar branch included.
    for (float Re : {500.0f, 2000.0f, 2000.5f, 3000.0f, 5e5f})
        EXPECT_EQ(friction_factor_unbounded(Re, Roughness, 2.0f), friction_factor(Re, Roughness, 2.0f))
            << Re;
}

TEST(FrictionFactor, AbsurdRoughnessStaysFinite) {
    // a > 1 makes ln(1/a) negative; its 16th power is positive.
    const float f = friction_factor(1e5f, 10.0f, 1.0f);
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_GT(f, 0.0f);
}

TEST(FrictionFactor, ArithmeticFaultsRaiseRunTimeErrors) {
    EXPECT_EQ(raised_code([] { friction_factor(0.0f, Roughness, 12.5f); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { friction_factor_unbounded(0.0f, Roughness, 12.5f); }),
              DivisionByZero);
    EXPECT_EQ(raised_code([] { friction_factor(1e5f, Roughness, 0.0f); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { friction_factor_unbounded(1e5f, Roughness, 0.0f); }),
              DivisionByZero);
    // A negative roughness large enough to make a negative: the logarithm has no value.
    EXPECT_EQ(raised_code([] { friction_factor(1e5f, -1.0f, 1.0f); }), IllegalFunctionCall);
}
