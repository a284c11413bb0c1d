// KELFIRNE's dialog box of the gas system, and the search its input starts.
#include "programs/kelfirne_input.h"

#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "programs/kelfirne_quantities.h"

namespace tavlor {

// Collects the gas system's five values in one dialog and hands them, with the run's pipe
// roughness, to the row search.
GasTableInput ask_gas_table_input(RunRecord& run) {
    draw_dialog(TechnicalDataTitle, 2, 22, 76, 21);
    // A reference, not a copy: field texts are found by a quantity's address.
    const GasTableQuantityTable& q = GasTableQuantities;
    GasTableInput input{};
    ask_number_entries(run.fields, 6, {
        {q.pressure, input.pressure},
        {q.temperature, input.temperature},
        {q.specific_gravity, input.specific_gravity},
        {q.viscosity, input.viscosity},
        {q.max_pressure_drop, input.max_pressure_drop},
    });
    pause_seconds();
    return input;
}

GasTableSearch start_gas_table(const RunRecord& run, const GasTableInput& input) {
    // Six floats select the engineering overload, not this one; swapping two would still compile.
    return start_gas_table(input.pressure, input.temperature, input.specific_gravity, input.viscosity,
                           input.max_pressure_drop, run.pipe.Roughness);
}

}  // namespace tavlor
