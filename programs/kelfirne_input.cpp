// KELFIRNE's dialog box of the gas system.
#include "programs/kelfirne_input.h"

#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/messages.h"

namespace tavlor {

GasTableInput ask_gas_table_input() {
    draw_dialog(TechnicalDataTitle, 2, 22, 76, 21);
    GasTableFieldTexts& fields = GasTableFields;
    GasTableInput input{};
    const GasTableChecks& checks = GasTableFieldChecks;
    ask_number_entries(6, {
        {"Enter INITIAL GAS PRESSURE in PSIG.", fields.pressure, checks.pressure, input.pressure},
        {"Enter GAS TEMPERATURE in DEGREES F.", fields.temperature, checks.temperature, input.temperature},
        {"Enter GAS SPECIFIC GRAVITY ", fields.specific_gravity, checks.specific_gravity, input.specific_gravity},
        {"Enter VISCOSITY in CENTIPOISE", fields.viscosity, checks.viscosity, input.viscosity},
        {"Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", fields.max_pressure_drop,
         checks.max_pressure_drop, input.max_pressure_drop},
    });
    pause_seconds();
    return input;
}

}  // namespace tavlor
