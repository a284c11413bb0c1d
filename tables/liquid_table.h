// KELDAPON, the liquid pressure-drop table: for a liquid, or water from the water tables, on
// one of eight piping materials, the smallest pipe within an allowed velocity for 80 flow rates.
#pragma once
#include <string>

namespace tavlor {

// The texts of the program's fields; each offers the entry last accepted in it for the whole
// run of the suite. The water answer is kept in capitals; a water name sets it to "Y".
struct LiquidTableFieldTexts {
    std::string material, name, water_answer, viscosity, specific_gravity, temperature, max_velocity;
};
inline LiquidTableFieldTexts LiquidTableFields;

// Menu key 3: one run from the job header to the end screen. Run it through run_program,
// whose trap starts it again after an error.
void run_liquid_table();

}  // namespace tavlor
