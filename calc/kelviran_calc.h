// tavlor-calc's KELVIRAN: the steam pressure-drop table (steam-table), and the steam
// properties it computes, on their own (steam-properties).
#pragma once
#include "calc/calculations.h"

namespace tavlor {

Calculation steam_table_calculation();
Calculation steam_properties_calculation();

}  // namespace tavlor
