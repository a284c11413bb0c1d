// KELDAPON's screens of input: the piping material and the liquid's dialog, asked as its
// quantity table declares them, and the liquid they make.
#pragma once
#include <string>
#include <string_view>

#include "engineering/pipe_tables.h"
#include "kit/run.h"
#include "programs/keldapon_quantities.h"
#include "rules/fields.h"

namespace tavlor {

// The liquid as the table is computed with it: the user's values, or the water tables'.
struct LiquidTableInput {
    std::string name;        // as typed
    float viscosity;         // μ, cP
    float specific_gravity;  // SG
    float temperature;       // t, °F
    float max_velocity;      // ft/s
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

// The material screen, its field offering the run's text for it: the material chosen, whose
// roughness and name the run's pipe specification now holds.
const Material& select_liquid_table_material(RunRecord& run);

// The liquid's dialog, its prompts following each other down the box as the answers call for
// them, each field offering the run's text for it (the water answer kept in capitals, and "Y"
// for a water name); a liquid with water characteristics takes its viscosity and gravity
// from the water tables at the temperature typed.
LiquidTableInput ask_liquid_table_input(RunRecord& run);

}  // namespace tavlor
