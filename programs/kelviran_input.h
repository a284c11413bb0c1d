// KELVIRAN's dialog: the steam system's three values, the texts their fields keep and the
// checks that take them, the input they make, and the row search started from it.
#pragma once
#include <string>

#include "engineering/flow_table.h"
#include "kit/dialog.h"

namespace tavlor {

// The texts of the dialog's fields; each offers the entry last accepted in it for the whole
// run of the suite.
struct SteamTableFieldTexts {
    std::string pressure, temperature, max_pressure_drop;
};
inline SteamTableFieldTexts SteamTableFields;

// The steam system as the user gave it.
struct SteamTableInput {
    float pressure;           // P, psig
    float temperature;        // t, °F
    float max_pressure_drop;  // psi per 100 equivalent feet
};

// The checks of the dialog's fields: no upper limits.
struct SteamTableChecks {
    NumberCheck pressure, temperature, max_pressure_drop;
};
inline constexpr SteamTableChecks SteamTableFieldChecks{
    {nullptr, [](float P) { return P < 0; }, "0 or above"},
    {nullptr, [](float t) { return t == 0; }, "any value but 0"},
    {nullptr, [](float dp) { return dp == 0; }, "any value but 0"},
};

// The dialog box of the three values, each asked again until its check takes it; the steam
// model in use may refuse the pressure and the temperature as well.
SteamTableInput ask_steam_table_input();

// The search for the input's steam state, its properties from the steam model in use
// (engineering/steam_model.h).
SteamTableSearch start_model_steam_table(const SteamTableInput& input, float roughness);

}  // namespace tavlor
