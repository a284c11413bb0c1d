// tavlor-calc's KELMOSA2: the friction loss of a stock by correlation coefficients
// (stock-friction).
#pragma once
#include "calc/calculations.h"

namespace tavlor {

Calculation stock_friction_calculation();

}  // namespace tavlor
