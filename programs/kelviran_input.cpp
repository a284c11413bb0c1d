// KELVIRAN's dialog box of the steam system, and the search its input starts.
#include "programs/kelviran_input.h"

#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "programs/kelviran_quantities.h"

namespace tavlor {

SteamTableInput ask_steam_table_input(RunRecord& run) {
    draw_dialog(TechnicalDataTitle, 2, 22, 76, 21);
    const SteamTableQuantityTable& q = SteamTableQuantities;
    const SteamModel model = run.steam_model;
    SteamTableInput input{};
    // The temperature's refusal reads the pressure, stored as soon as it is taken.
    ask_number_entries(run.fields, 8, {
        {q.pressure, input.pressure, [model](float P) { return steam_pressure_refusal(model, P); }},
        {q.temperature, input.temperature,
         [model, &input](float t) { return steam_temperature_refusal(model, input.pressure, t); }},
        {q.max_pressure_drop, input.max_pressure_drop},
    });
    pause_seconds();
    return input;
}

SteamTableSearch start_model_steam_table(const RunRecord& run, const SteamTableInput& input) {
    const SteamModel model = run.steam_model;
    return SteamTableSearch{model_specific_volume(model, input.pressure, input.temperature),
                            model_viscosity(model, input.pressure, input.temperature), input.max_pressure_drop,
                            run.pipe.Roughness};
}

}  // namespace tavlor
