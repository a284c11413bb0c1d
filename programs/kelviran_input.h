// KELVIRAN's dialog: the steam system's three values, asked as its quantity table declares
// them, the input they make, and the row search started from it.
#pragma once
#include "engineering/flow_table.h"
#include "kit/run.h"

namespace tavlor {

// The steam system as the user gave it.
struct SteamTableInput {
    float pressure;           // P, psig
    float temperature;        // t, °F
    float max_pressure_drop;  // psi per 100 equivalent feet
};

// The dialog box of the three values, each asked again until its check takes it, each field
// offering the run's text for it; the run's steam model may refuse the pressure and the
// temperature as well.
SteamTableInput ask_steam_table_input(RunRecord& run);

// The search for the input's steam state in the run's pipe, its properties from the run's
// steam model (engineering/steam_model.h).
SteamTableSearch start_model_steam_table(const RunRecord& run, const SteamTableInput& input);

}  // namespace tavlor
