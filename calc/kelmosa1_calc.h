// tavlor-calc's KELMOSA1: the stainless Schedule 10 sizes for a stock flow within a velocity
// band, by stock factor (stock-sizing).
#pragma once
#include "calc/calculations.h"

namespace tavlor {

Calculation stock_sizing_calculation();

}  // namespace tavlor
