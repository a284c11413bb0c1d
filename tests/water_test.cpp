// Water properties by interpolation in the water tables, and their 40 to 700 °F range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engineering/water.h"

using namespace tavlor;

TEST(WaterProperties, Interpolation) {
    const struct {
        float t, sg, nu;
    } cases[] = {
        {185.0f, 0.970f, 0.345f},   // between 180 and 200 (gravity), 180 and 190 (viscosity)
        {40.0f, 1.001f, 1.54f},     // the tables' first temperature
        {700.0f, 0.435f, 0.12f},    // the tables' last temperature
        {212.0f, 0.959f, 0.2875f},  // a gravity point inside a viscosity interval
        {45.5f, 1.001f, 1.405f},
        {650.0f, 0.5975f, 0.12f},
        {40.5f, 1.001f, 1.53f},
    };
    for (const auto& c : cases) {
        const auto w = water_properties(c.t);
        ASSERT_TRUE(w.has_value()) << c.t;
        EXPECT_NEAR(w->specific_gravity, c.sg, 1e-6) << c.t;
        EXPECT_NEAR(w->viscosity, c.nu * c.sg, 1e-6) << c.t;
    }
}

// The interpolation rounds each operation to single, in the order of its formula: at 698 °F
// the gravity is 0.44410002 (0.44409999 if the formula were rounded once), at 280 °F the
// viscosity 0.200664 (0.20066401).
TEST(WaterProperties, WorkedInSinglePrecision) {
    EXPECT_EQ(water_properties(698.0f)->specific_gravity, 0.444100022f);
    EXPECT_EQ(water_properties(280.0f)->viscosity, 0.200663999f);
}

TEST(WaterProperties, NoValueOutsideTheTables) {
    const float outside[] = {std::nextafter(40.0f, 0.0f), std::nextafter(700.0f, 1000.0f), 0.0f,
                             -40.0f, 39.0f, 701.0f, 1e30f,
                             std::numeric_limits<float>::quiet_NaN()};
    for (float t : outside) EXPECT_FALSE(water_properties(t).has_value()) << t;
    EXPECT_TRUE(water_properties(std::nextafter(40.0f, 100.0f)).has_value());
    EXPECT_TRUE(water_properties(std::nextafter(700.0f, 0.0f)).has_value());
}
