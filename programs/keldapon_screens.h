// KELDAPON's screens after the dialog: the print hint that offers printing over the dialog,
// and the end screen that closes the report.
#pragma once
#include "engineering/flow_table.h"

namespace tavlor {

// Over the dialog, the print hint and its tone again for every key until P; F1 returns to the
// menu without printing.
void offer_liquid_table_printing();

// The end screen with the message for why the table ended, the report's closing form feeds,
// and a key.
void show_liquid_table_end(TableEnd end);

}  // namespace tavlor
