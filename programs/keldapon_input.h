// KELDAPON's dialog: the piping material, the liquid's name and whether it has water
// characteristics, its values, the texts their fields keep and the checks that take them.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engineering/pipe_tables.h"
#include "engineering/water.h"
#include "kit/dialog.h"

namespace tavlor {

// The liquid's name field holds this many characters.
inline constexpr std::size_t LiquidNameWidth = 24;

// The texts of the program's fields; each offers the entry last accepted in it for the whole
// run of the suite. The water answer is kept in capitals; a water name sets it to "Y".
struct LiquidTableFieldTexts {
    std::string material, name, water_answer, viscosity, specific_gravity, temperature, max_velocity;
};
inline LiquidTableFieldTexts LiquidTableFields;

// The liquid as the table is computed with it: the user's values, or the water tables'.
struct LiquidTableInput {
    std::string name;        // as typed
    float viscosity;         // μ, cP
    float specific_gravity;  // SG
    float temperature;       // t, °F
    float max_velocity;      // ft/s
};

// The checks of the dialog's number fields. A liquid with water characteristics takes its
// temperature only within the water tables, and its viscosity and gravity from them.
struct LiquidTableChecks {
    NumberCheck viscosity, specific_gravity, temperature, water_temperature, max_velocity;
};
inline constexpr LiquidTableChecks LiquidTableFieldChecks{
    {nullptr, [](float mu) { return mu == 0; }, "any value but 0"},
    {nullptr, [](float SG) { return SG == 0; }, "any value but 0"},
    {nullptr, [](float t) { return t == 0; }, "any value but 0"},
    {nullptr, [](float t) { return !water_properties(t); }, "40 to 700 (the water tables)"},
    {nullptr, [](float v) { return v == 0; }, "any value but 0"},
};

// Whether the liquid's name is taken: it is asked again only while it is empty, so a name of
// blanks is a name.
bool liquid_name_taken(std::string_view name);

// WATER or H2O in any case: a liquid known to have water characteristics without asking.
bool is_water_name(std::string_view name);

// What a water answer in capitals means: only N gives the liquid its own viscosity and specific
// gravity; every other answer taken (Y, YN, the empty answer) takes them from the water tables.
bool has_water_characteristics(std::string_view answer);

// The viscosity and specific gravity of water at the input's temperature, which the water
// temperature check has taken.
void take_water_properties(LiquidTableInput& input);

// The material screen: the material chosen, whose roughness and name the run's PipeSpec now
// holds.
const Material& select_liquid_table_material();

// The liquid's dialog, its prompts following each other down the box as the answers call for
// them; a liquid with water characteristics takes its viscosity and gravity from the water
// tables at the temperature typed.
LiquidTableInput ask_liquid_table_input();

}  // namespace tavlor
