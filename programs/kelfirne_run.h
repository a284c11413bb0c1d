// KELFIRNE, the gas pressure-drop table: for a gas state and an allowed pressure drop per
// 100 ft, the smallest suitable pipe for each of 88 flow rates, printed row by row.
#pragma once
#include <string>
#include <string_view>

#include "kit/dialog.h"
#include "kit/table_report.h"
#include "kit/program.h"

namespace tavlor {

// KELFIRNE's version text (the other programs carry 3.00) and the row of its printing messages.

// The texts of the dialog's fields; each offers the entry last accepted in it for the whole
// run of the suite.
struct GasTableFieldTexts {
    std::string pressure, temperature, specific_gravity, viscosity, max_pressure_drop;
};
inline GasTableFieldTexts GasTableFields;

// The gas system as the user gave it; the report prints these gauge values as entered.
struct GasTableCriteria {
    float pressure;           // P, psig
    float temperature;        // t, °F
    float specific_gravity;   // SG
    float viscosity;          // μ, cP
    float max_pressure_drop;  // psi per 100 equivalent feet
};

// The checks of the dialog's fields: no upper limits, and only the pressure refuses negatives.
struct GasTableChecks {
    NumberCheck pressure, temperature, specific_gravity, viscosity, max_pressure_drop;
};
inline constexpr GasTableChecks GasTableFieldChecks{
    {nullptr, [](float P) { return P < 0; }, "0 or above"},
    {nullptr, [](float t) { return t == 0; }, "any value but 0"},
    {nullptr, [](float SG) { return SG == 0; }, "any value but 0"},
    {nullptr, [](float mu) { return mu == 0; }, "any value but 0"},
    {nullptr, [](float dp) { return dp == 0; }, "any value but 0"},
};

// The report of a run from its criteria and the run's JobHeader, PipeSpec and VersionText.
TableReport gas_table_report(const GasTableCriteria& c);

inline constexpr std::string_view GasSeriesComplete =
    " My data sets go no higher than 6,000,000 CFHR. Table is complete";

// Menu key 6: one run from the inside-diameter options to the end screen. Run it through
// run_program, whose trap starts it again after an error.
void run_gas_table();

// Its name and number on the main menu, version 1.00, printing messages on row 16.
inline constexpr ProgramRecord Kelfirne = {"6 - K E L F I R N E - F", "1.00", 16, TrapKind::Program, 'F', run_gas_table};

}  // namespace tavlor
