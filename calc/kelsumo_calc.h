// tavlor-calc's KELSUMO: steam line sizing, or the pressures along a pre-sized line
// (steam-line).
#pragma once
#include "calc/calculations.h"

namespace tavlor {

Calculation steam_line_calculation();

}  // namespace tavlor
