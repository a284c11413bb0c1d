// KELFIRNE's screens after the dialog: the screen that offers printing, and the end screen
// that closes the report.
#pragma once
#include "engineering/flow_table.h"

namespace tavlor {

// The ready-to-print screen; returns on P. F1 returns to the menu and Esc ends the suite from
// here, silently.
void offer_gas_table_printing();

// The end screen with the message for why the table ended, the report's closing form feeds,
// and a key.
void show_gas_table_end(TableEnd end);

}  // namespace tavlor
