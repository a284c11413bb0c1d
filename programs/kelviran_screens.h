// KELVIRAN's screens after the dialog: the steam state the table is computed with, which
// offers printing, and the end screen that closes the report.
#pragma once
#include "engineering/flow_table.h"
#include "kit/run.h"

namespace tavlor {

// The specific volume and viscosity of the search, the run's steam model when it is IF97, and
// the printer reminder; returns on Enter. F1 and Esc keep their meaning.
void offer_steam_table_printing(const RunRecord& run, const SteamTableSearch& steam);

// The end screen with the message for why the table ended, the report's closing form feeds,
// and a key.
void show_steam_table_end(TableEnd end);

}  // namespace tavlor
