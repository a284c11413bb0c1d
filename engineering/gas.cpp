// The gas Reynolds number, in double and rounded to single.
#include "engineering/gas.h"

#include "rules/errors.h"

namespace tavlor {

float gas_reynolds_number(float Q, float d, float SG, float mu) {
    return checked_single(checked_divide(0.482 * Q * SG, double(d) * mu));
}

}  // namespace tavlor
