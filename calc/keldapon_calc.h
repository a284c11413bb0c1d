// tavlor-calc's KELDAPON: the liquid pressure-drop table (liquid-table).
#pragma once
#include "calc/calculations.h"

namespace tavlor {

Calculation liquid_table_calculation();

}  // namespace tavlor
