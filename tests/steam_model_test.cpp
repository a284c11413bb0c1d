// The steam model seam: classic is the suite's formulas untouched and refuses nothing; IF97
// refuses steam more than 1 F below saturation (the critical temperature above the critical
// pressure) and states beyond the formulation, in the words the dialogs show.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engineering/steam_model.h"
#include "engineering/steam_properties.h"
#include "raised.h"
#include "rules/errors.h"

using namespace tavlor;

namespace {

// Passes the model to each function as an argument, so classic and IF97 are both tested in one
// process. Classic is held by exact equality to steam_specific_volume and steam_viscosity, IF97 to
// its refusal texts, its saturation line and the codes it raises. Only the first test reads the
// model in force, through steam_model().
constexpr SteamModel Classic = SteamModel::Classic;
constexpr SteamModel If97 = SteamModel::If97;

TEST(SteamModel, ClassicIsTheSuitesFormulasAndRefusesNothing) {
    ASSERT_EQ(steam_model(), SteamModel::Classic) << "unset TAVLOR_STEAM is classic";
    // The last two states are ones IF97 refuses, 100 F at 0 psig being below saturation and 20000
    // psig above its pressure limit; classic must take them too.
    for (const auto& [P, t] : {std::pair{125.0f, 345.0f}, {1350.0f, 975.0f}, {0.0f, 100.0f}, {20000.0f, 3700.0f}}) {
        EXPECT_EQ(model_specific_volume(Classic, P, t), steam_specific_volume(P, t)) << P << " " << t;
        EXPECT_EQ(model_viscosity(Classic, P, t), steam_viscosity(P, t)) << P << " " << t;
        EXPECT_EQ(steam_temperature_refusal(Classic, P, t), std::nullopt);
        EXPECT_EQ(steam_pressure_refusal(Classic, P), std::nullopt);
        EXPECT_FALSE(taken_as_saturated(Classic, P, t));
    }
}

TEST(SteamModel, NamesOfTheModels) {
    EXPECT_EQ(steam_model_named("classic"), SteamModel::Classic);
    EXPECT_EQ(steam_model_named("if97"), SteamModel::If97);
    for (const char* other : {"", "IF97", "Classic", "if97 ", "iapws"}) EXPECT_EQ(steam_model_named(other), std::nullopt) << other;
    EXPECT_EQ(steam_model_name(SteamModel::If97), "if97");
    EXPECT_EQ(steam_model_name(SteamModel::Classic), "classic");
}

TEST(SteamModel, If97RefusalsOfTheTemperature) {
    struct Case {
        float P, t;
        const char* refusal;  // nullptr: taken
    };
    // The pairs straddle each limit. At 125 psig saturation is 352.87 F, so 351.8 is 1.07 F below
    // and refused while 351.9 is 0.97 F below and taken; the text shows the limit rounded to 353.
    const Case cases[] = {
        {125, 345, "Steam at this pressure condenses below 353 DEGREES F"},
        {125, 351.8f, "Steam at this pressure condenses below 353 DEGREES F"},
        {125, 351.9f, nullptr},  // within 1 F of 352.87 F
        {125, 500, nullptr},
        {0, 210.9f, "Steam at this pressure condenses below 212 DEGREES F"},
        {0, 211.1f, nullptr},
        {-5, 100, "Steam at this pressure condenses below 192 DEGREES F"},
        {3191.5f, 700, "Above critical pressure, a liquid below 705 DEGREES F"},
        {3191.5f, 704.5f, nullptr},
        {100, 3632, nullptr},
        {100, 3633, "The IF97 steam model covers up to 3632 DEGREES F"},
        {7000, 1500, nullptr},
        {8000, 1500, "At this pressure IF97 covers up to 1472 DEGREES F"},
        {8000, 1400, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> refusal = steam_temperature_refusal(If97, c.P, c.t);
        // A null refusal needs its own branch, since a std::string cannot be built from nullptr.
        if (c.refusal) EXPECT_EQ(refusal, std::string(c.refusal)) << c.P << " psig " << c.t << " F";
        else EXPECT_EQ(refusal, std::nullopt) << c.P << " psig " << c.t << " F";
    }
    // IF97 ends at 100 MPa, 14503.8 psi absolute; less 14.696 that is 14489.08 psig, between these
    // two pressures.
    EXPECT_EQ(steam_pressure_refusal(If97, 14489), std::nullopt);
    EXPECT_EQ(steam_pressure_refusal(If97, 14490), std::string("The IF97 steam model covers pressures up to 14489 PSIG"));
}

TEST(SteamModel, If97SaturationAndDrySaturatedSteam) {
    // Stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(saturation_temperature_f(125).has_value());
    EXPECT_NEAR(*saturation_temperature_f(125), 352.8706, 1e-4);
    EXPECT_EQ(saturation_temperature_f(3191.5f), std::nullopt) << "above the critical pressure";
    EXPECT_EQ(saturation_temperature_f(-14.696f), std::nullopt) << "zero absolute";
    EXPECT_TRUE(taken_as_saturated(If97, 125, 352.5f));
    EXPECT_FALSE(taken_as_saturated(If97, 125, 353));
    // Dry saturated steam is the same state at any temperature up to saturation.
    EXPECT_EQ(model_specific_volume(If97, 125, 352.0f), model_specific_volume(If97, 125, 352.8f));
    // Above saturation the volume grows with temperature again, so the equality before it is not
    // just a constant result.
    EXPECT_GT(model_specific_volume(If97, 125, 353.5f), model_specific_volume(If97, 125, 352.8f));
    // With no positive absolute pressure, the property functions raise an error instead of
    // returning an empty optional.
    EXPECT_EQ(scenario::raised_code([] { model_specific_volume(If97, -14.696f, 300); }), IllegalFunctionCall);
    EXPECT_EQ(scenario::raised_code([] { model_viscosity(If97, -20, 300); }), IllegalFunctionCall);
}

}  // namespace
