// The list of tavlor-calc's calculations, each program's from its own calc/<program>_calc.
#pragma once
#include <vector>

#include "calc/calculations.h"

namespace tavlor {

// Every calculation, in the order --help lists them.
const std::vector<Calculation>& calculations();

}  // namespace tavlor
