// A quantity's names and words: its column's name with its unit's symbol, its option's value as
// the unit names it, and its help, what it is followed by its check's words.
#include <gtest/gtest.h>

#include <string>

#include "rules/quantity.h"

using namespace tavlor;

namespace {

constexpr Quantity Drop{.name = "max_pressure_drop",
                        .unit = units::PsiPer100Feet,
                        .option = "max-drop",
                        .description = "maximum allowable pressure drop",
                        .check = {nullptr, [](float dp) { return dp == 0; }, "any value but 0"}};
constexpr Quantity Gravity{.name = "specific_gravity", .unit = units::None, .option = "specific-gravity",
                           .value = "SG", .description = "specific gravity"};

TEST(Quantity, NamesAndWords) {
    EXPECT_EQ(column_name(Drop), "max_pressure_drop_psi_per_100ft");
    EXPECT_EQ(column_name(Gravity), "specific_gravity") << "no unit, no symbol";
    EXPECT_EQ(value_name(Drop), "PSI100FT");
    EXPECT_EQ(value_name(Gravity), "SG") << "its own value where the unit names none";
    EXPECT_EQ(option_help(Drop), "maximum allowable pressure drop, any value but 0");
    EXPECT_EQ(option_help(Gravity), "specific gravity") << "no check, no words of one";
}

}  // namespace
