// KELVIRAN's dialog box of the steam system, and the search its input starts.
#include "programs/kelviran_input.h"

#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/messages.h"

namespace tavlor {

SteamTableInput ask_steam_table_input() {
    draw_dialog(TechnicalDataTitle, 2, 22, 76, 21);
    const SteamTableChecks& checks = SteamTableFieldChecks;
    SteamTableFieldTexts& fields = SteamTableFields;
    SteamTableInput input{};
    // The temperature's refusal reads the pressure, stored as soon as it is taken.
    ask_number_entries(8, {
        {"Enter INITIAL STEAM PRESSURE in PSIG.", fields.pressure, checks.pressure, input.pressure,
         steam_pressure_refusal},
        {"Enter STEAM TEMPERATURE in DEGREES F.", fields.temperature, checks.temperature, input.temperature,
         [&input](float t) { return steam_temperature_refusal(input.pressure, t); }},
        {"Enter MAX ALLOWABLE PRESS DROP per 100 EQUIV FEET of PIPE", fields.max_pressure_drop,
         checks.max_pressure_drop, input.max_pressure_drop},
    });
    pause_seconds();
    return input;
}

SteamTableSearch start_model_steam_table(const SteamTableInput& input, float roughness) {
    return SteamTableSearch{model_specific_volume(input.pressure, input.temperature),
                            model_viscosity(input.pressure, input.temperature), input.max_pressure_drop, roughness};
}

}  // namespace tavlor
