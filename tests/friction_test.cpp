// Friction factor over the laminar, transition and turbulent ranges, its bound, and faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engineering/friction.h"
#include "float_grid.h"
#include "raised.h"
#include "rules/errors.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

constexpr float Roughness = 0.00015f;

// The equation as first written, every operation checked on its own: the functions must give
// the same bits and raise the same code as this form for every input.
float step_by_step_factor(float Re, float roughness, float d) {
    if (!(Re > 2000.0f)) return checked_single(checked_divide(64.0, Re));
    const double R = Re;
    const double a = checked_double(std::pow(7.0 / R, 0.9) + checked_divide(3.24 * roughness, d));
    const double ln = checked_double(std::log(checked_divide(1.0, a)));
    const double A = checked_double(std::pow(2.457 * ln, 16));
    const double B = checked_double(std::pow(37530.0 / R, 16));
    const double sum = checked_double(std::pow(8.0 / R, 12) + checked_divide(1.0, checked_power(A + B, 1.5)));
    return checked_single(8.0 * checked_power(sum, 1.0 / 12.0));
}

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

// Reynolds numbers over every regime, the laminar edge float by float, the roughnesses of the
// materials and absurd ones, the table's inside diameters, and random inputs of every range.
TEST(FrictionFactor, SameBitsAndFaultsAsTheStepByStepForm) {
    std::vector<float> reynolds = grid::steps(0.0f, 1e5f, 201);
    for (const auto& values : {grid::steps(1e5f, 2e8f, 201), grid::around(2000.0f, 20), grid::around(1e8f, 5),
                               grid::extremes(), grid::steps(-1e6f, 0.0f, 11)})
        reynolds.insert(reynolds.end(), values.begin(), values.end());
    std::vector<float> roughnesses = {0.00015f, 0.0005f, 0.00085f, 0.0004f, 0.0008f, 0.000005f, 0.0f,
                                      10.0f, -1.0f, -0.00015f};
    std::vector<float> diameters = {0.622f, 1.049f, 2.067f, 4.026f, 6.065f, 10.02f, 12.0f, 23.25f, 41.25f, -2.0f};
    for (const auto& values : {grid::extremes(), grid::steps(0.01f, 100.0f, 15)}) {
        roughnesses.insert(roughnesses.end(), values.begin(), values.end());
        diameters.insert(diameters.end(), values.begin(), values.end());
    }
    const std::vector<float> random_Re = grid::random_bits(20000, 3), random_eps = grid::random_bits(20000, 4),
                             random_d = grid::random_bits(20000, 5);

    long inputs = 0, mismatches = 0;
    auto compare = [&](float Re, float eps, float d) {
        ++inputs;
        const bool same = grid::outcome([&] { return friction_factor_unbounded(Re, eps, d); }) ==
                              grid::outcome([&] { return step_by_step_factor(Re, eps, d); }) &&
                          grid::outcome([&] { return friction_factor(Re, eps, d); }) ==
                              grid::outcome([&] { return step_by_step_factor(std::min(Re, 1e8f), eps, d); });
        if (!same && ++mismatches <= 10) ADD_FAILURE() << "Re " << Re << ", roughness " << eps << ", d " << d;
    };
    for (float Re : reynolds)
        for (float eps : roughnesses)
            for (float d : diameters) compare(Re, eps, d);
    for (std::size_t k = 0; k < random_Re.size(); ++k) compare(random_Re[k], random_eps[k], random_d[k]);
    EXPECT_EQ(mismatches, 0) << "of " << inputs << " inputs";
}
