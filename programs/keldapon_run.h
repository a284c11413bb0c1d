// KELDAPON, the liquid pressure-drop table: for a liquid, or water from the water tables, on
// one of eight piping materials, the smallest pipe within an allowed velocity for 80 flow rates.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engineering/pipe_tables.h"
#include "kit/dialog.h"
#include "kit/table_report.h"
#include "engineering/water.h"
#include "kit/program.h"

namespace tavlor {

// KELDAPON's version text and the row of its printing messages.
// The liquid's name field holds this many characters.
inline constexpr std::size_t LiquidNameWidth = 24;

// The texts of the program's fields; each offers the entry last accepted in it for the whole
// run of the suite. The water answer is kept in capitals; a water name sets it to "Y".
struct LiquidTableFieldTexts {
    std::string material, name, water_answer, viscosity, specific_gravity, temperature, max_velocity;
};
inline LiquidTableFieldTexts LiquidTableFields;

// The liquid as the table is computed with it: the user's values, or the water tables'.
struct LiquidTableCriteria {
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

// WATER or H2O in any case: a liquid known to have water characteristics without asking.
bool is_water_name(std::string_view name);

// The viscosity and specific gravity of water at the criteria's temperature, which the
// water temperature check has taken.
void take_water_properties(LiquidTableCriteria& c);

// The report of a run on this material from its criteria and the run's JobHeader, PipeSpec
// and VersionText.
TableReport liquid_table_report(const Material& material, const LiquidTableCriteria& c);

inline constexpr std::string_view LiquidSeriesComplete =
    " My data sets go no higher than 25,000 GPM. Table is complete";

// Menu key 3: one run from the job header to the end screen. Run it through run_program,
// whose trap starts it again after an error.
void run_liquid_table();

// Its name and number on the main menu, version 3.00, printing messages on row 23.
inline constexpr ProgramRecord Keldapon = {"3 - K E L D A P O N - C", "3.00", 23, TrapKind::Program, 'C', run_liquid_table};

}  // namespace tavlor
