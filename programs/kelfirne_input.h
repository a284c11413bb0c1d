// KELFIRNE's dialog: the gas system's five values, asked as its quantity table declares them,
// the input they make, and the row search started from it.
#pragma once
#include "engineering/flow_table.h"
#include "kit/run.h"

namespace tavlor {

// The gas system as the user gave it; the report prints these gauge values as entered.
struct GasTableInput {
    float pressure;           // P, psig
    float temperature;        // t, °F
    float specific_gravity;   // SG
    float viscosity;          // μ, cP
    float max_pressure_drop;  // psi per 100 equivalent feet
};

// The dialog box of the five values, each asked again until its check takes it, each field
// offering the run's text for it.
GasTableInput ask_gas_table_input(RunRecord& run);

// The search for the input's gas in the run's pipe.
GasTableSearch start_gas_table(const RunRecord& run, const GasTableInput& input);

}  // namespace tavlor
