// KELVIRAN's dialog box of the steam system, and the search its input starts.
#include "programs/kelviran_input.h"

#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"

namespace tavlor {

SteamTableInput ask_steam_table_input() {
    draw_dialog(TechnicalDataTitle, 2, 22, 76, 21);
    const SteamTableChecks& checks = SteamTableFieldChecks;
    SteamTableFieldTexts& f = SteamTableFields;
    SteamTableInput c{};
    // The temperature's refusal reads the pressure, stored as soon as it is taken.
    ask_number_entries(8, {
        {"Enter INITIAL STEAM PRESSURE in PSIG.", f.pressure, checks.pressure, c.pressure, steam_pressure_refusal},
        {"Enter STEAM TEMPERATURE in DEGREES F.", f.temperature, checks.temperature, c.temperature,
         [&c](float t) { return steam_temperature_refusal(c.pressure, t); }},
        {"Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", f.max_pressure_drop, checks.max_pressure_drop,
         c.max_pressure_drop},
    });
    pause_seconds();
    return c;
}

SteamTableSearch start_model_steam_table(const SteamTableInput& c, float roughness) {
    return SteamTableSearch{model_specific_volume(c.pressure, c.temperature),
                            model_viscosity(c.pressure, c.temperature), c.max_pressure_drop, roughness};
}

}  // namespace tavlor
