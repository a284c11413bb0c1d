// The gas Reynolds number, worked in single precision like the rest of the gas table's inputs.
#include "engineering/gas.h"

#include "rules/errors.h"

namespace tavlor {

float gas_reynolds_number(float Q, float d, float SG, float mu) {
    const float flow_term = checked_single(checked_single(0.482f * Q) * SG);
    return checked_single_divide(flow_term, checked_single(d * mu));
}

}  // namespace tavlor
