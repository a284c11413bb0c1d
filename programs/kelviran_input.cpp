// KELVIRAN's dialog box of the steam system, and the search its input starts.
#include "programs/kelviran_input.h"

#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/steam_fields.h"

namespace tavlor {

SteamTableInput ask_steam_table_input() {
    draw_dialog(18, 2, 22, 76, 21);
    const SteamTableChecks& checks = SteamTableFieldChecks;
    SteamTableInput c{};
    print_prompt("Enter INITIAL STEAM PRESSURE in PSIG.", 8);
    c.pressure = ask_steam_pressure(9, SteamTableFields.pressure, checks.pressure);
    print_prompt("Enter STEAM TEMPERATURE in DEGREES F.", 11);
    c.temperature = ask_steam_temperature(12, SteamTableFields.temperature, checks.temperature, c.pressure);
    print_prompt("Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", 14);
    c.max_pressure_drop = ask_checked_number(15, SteamTableFields.max_pressure_drop, checks.max_pressure_drop);
    pause_seconds();
    return c;
}

SteamTableSearch start_model_steam_table(const SteamTableInput& c, float roughness) {
    return SteamTableSearch{model_specific_volume(c.pressure, c.temperature),
                            model_viscosity(c.pressure, c.temperature), c.max_pressure_drop, roughness};
}

}  // namespace tavlor
