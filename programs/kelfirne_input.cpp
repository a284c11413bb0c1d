// KELFIRNE's dialog box of the gas system.
#include "programs/kelfirne_input.h"

#include "console/screen.h"
#include "kit/dialog.h"

namespace tavlor {

GasTableInput ask_gas_table_input() {
    draw_dialog(TechnicalDataTitle, 2, 22, 76, 21);
    GasTableFieldTexts& f = GasTableFields;
    GasTableInput c{};
    const GasTableChecks& checks = GasTableFieldChecks;
    print_prompt("Enter INITIAL GAS PRESSURE in PSIG.", 6);
    c.pressure = ask_number(7, f.pressure, checks.pressure);
    print_prompt("Enter GAS TEMPERATURE in DEGREES F.", 9);
    c.temperature = ask_number(10, f.temperature, checks.temperature);
    print_prompt("Enter GAS SPECIFIC GRAVITY ", 12);
    c.specific_gravity = ask_number(13, f.specific_gravity, checks.specific_gravity);
    print_prompt("Enter VISCOSITY in CENTIPOISE", 15);
    c.viscosity = ask_number(16, f.viscosity, checks.viscosity);
    print_prompt("Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", 18);
    c.max_pressure_drop = ask_number(19, f.max_pressure_drop, checks.max_pressure_drop);
    pause_seconds();
    return c;
}

}  // namespace tavlor
