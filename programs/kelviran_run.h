// KELVIRAN, the steam pressure-drop table: for a steam state and an allowed pressure drop per
// 100 ft, the smallest suitable pipe for each of 88 flow rates, printed row by row.
#pragma once
#include <string>
#include <string_view>

#include "kit/dialog.h"
#include "engineering/flow_table.h"
#include "kit/table_report.h"
#include "kit/program.h"

namespace tavlor {

// KELVIRAN's version text and the row of its printing messages.

// The texts of the dialog's fields; each offers the entry last accepted in it for the whole
// run of the suite.
struct SteamTableFieldTexts {
    std::string pressure, temperature, max_pressure_drop;
};
inline SteamTableFieldTexts SteamTableFields;

// The steam system as the user gave it.
struct SteamTableCriteria {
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

// The search for the criteria's steam state, its properties from the steam model in use
// (engineering/steam_model.h).
SteamTableSearch start_model_steam_table(const SteamTableCriteria& c, float roughness);

// The report of a run: the criteria, the steam state of its search and the run's JobHeader,
// PipeSpec and VersionText; print_table prints it.
TableReport steam_table_report(const SteamTableCriteria& c, const SteamTableSearch& steam);

// The end screen's message for a table that lists the whole series.
inline constexpr std::string_view SteamSeriesComplete =
    " My data sets go no higher than 1,000,000 #/HR. Table is complete";

// Menu key 2: one run from the inside-diameter options to the end screen. Run it through
// run_program, whose trap starts it again after an error.
void run_steam_table();

// Its name and number on the main menu, version 3.00, printing messages on row 19.
inline constexpr ProgramRecord Kelviran = {"2 - K E L V I R A N - B", "3.00", 19, TrapKind::Program, 'B', run_steam_table};

}  // namespace tavlor
