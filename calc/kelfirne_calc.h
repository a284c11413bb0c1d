// tavlor-calc's KELFIRNE: the gas pressure-drop table (gas-table).
#pragma once
#include "calc/calculations.h"

namespace tavlor {

Calculation gas_table_calculation();

}  // namespace tavlor
