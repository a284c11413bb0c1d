// KELFIRNE, the gas pressure-drop table: for a gas state and an allowed pressure drop per
// 100 ft, the smallest suitable pipe for each of 88 flow rates, printed row by row.
#pragma once
#include <string>

namespace tavlor {

// The texts of the dialog's fields; each offers the entry last accepted in it for the whole
// run of the suite.
struct GasTableFieldTexts {
    std::string pressure, temperature, specific_gravity, viscosity, max_pressure_drop;
};
inline GasTableFieldTexts GasTableFields;

// Menu key 6: one run from the inside-diameter options to the end screen. Run it through
// run_program, whose trap starts it again after an error.
void run_gas_table();

}  // namespace tavlor
