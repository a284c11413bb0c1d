// The gas Reynolds number of the gas pressure-drop table.
#pragma once

namespace tavlor {

// Reynolds number of a gas flow of Q standard ft³/h of specific gravity SG and viscosity mu
// (cP) in a pipe of inside diameter d (in): 0.482 · Q · SG / (d · mu), each operation in single
// precision. Raises 11 when d · mu is zero and 6 when a value leaves the single-precision
// range.
float gas_reynolds_number(float Q, float d, float SG, float mu);

}  // namespace tavlor
