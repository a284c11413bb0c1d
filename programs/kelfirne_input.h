// KELFIRNE's dialog: the gas system's five values, the texts their fields keep and the checks
// that take them, and the input they make.
#pragma once
#include <string>

#include "kit/dialog.h"

namespace tavlor {

// The texts of the dialog's fields; each offers the entry last accepted in it for the whole
// run of the suite.
struct GasTableFieldTexts {
    std::string pressure, temperature, specific_gravity, viscosity, max_pressure_drop;
};
inline GasTableFieldTexts GasTableFields;

// The gas system as the user gave it; the report prints these gauge values as entered.
struct GasTableInput {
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

// The dialog box of the five values, each asked again until its check takes it.
GasTableInput ask_gas_table_input();

}  // namespace tavlor
