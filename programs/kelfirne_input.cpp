// KELFIRNE's dialog box of the gas system.
#include "programs/kelfirne_input.h"

#include "console/screen.h"
#include "kit/dialog.h"

namespace tavlor {

// Asks the five gas values in one box and returns them as the input for both the search and the
// report.
GasTableInput ask_gas_table_input() {
    draw_dialog(TechnicalDataTitle, 2, 22, 76, 21);
    GasTableFieldTexts& f = GasTableFields;
    GasTableInput c{};
    const GasTableChecks& checks = GasTableFieldChecks;
    // Each entry ties a prompt to its kept text, its check and the member of c it fills, so these
    // must stay matched. A check returns true to refuse: a pressure of -1 is asked again, 0 is
    // taken.
    ask_number_entries(6, {
        {"Enter INITIAL GAS PRESSURE in PSIG.", f.pressure, checks.pressure, c.pressure},
        {"Enter GAS TEMPERATURE in DEGREES F.", f.temperature, checks.temperature, c.temperature},
        {"Enter GAS SPECIFIC GRAVITY ", f.specific_gravity, checks.specific_gravity, c.specific_gravity},
        {"Enter VISCOSITY in CENTIPOISE", f.viscosity, checks.viscosity, c.viscosity},
        {"Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", f.max_pressure_drop, checks.max_pressure_drop,
         c.max_pressure_drop},
    });
    pause_seconds();
    return c;
}

}  // namespace tavlor
