// KELVIRAN, the steam pressure-drop table: for a steam state and an allowed pressure drop per
// 100 ft, the smallest suitable pipe for each of 88 flow rates, printed row by row.
#pragma once
#include <string>

namespace tavlor {

// The texts of the dialog's fields; each offers the entry last accepted in it for the whole
// run of the suite.
struct SteamTableFieldTexts {
    std::string pressure, temperature, max_pressure_drop;
};
inline SteamTableFieldTexts SteamTableFields;

// Menu key 2: one run from the inside-diameter options to the end screen. Run it through
// run_program, whose trap starts it again after an error.
void run_steam_table();

}  // namespace tavlor
