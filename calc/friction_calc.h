// tavlor-calc's friction factor of the suite (friction-factor), which every program's
// calculation uses.
#pragma once
#include "calc/calculations.h"

namespace tavlor {

Calculation friction_factor_calculation();

}  // namespace tavlor
