// Steam properties: specific volume and viscosity of steam from gauge pressure and temperature,
// and the Reynolds number of a mass flow in a pipe. Shared by both steam programs.
#pragma once

namespace tavlor {

// Specific volume of steam in ft3/lb at gauge pressure P (psig) and temperature t (deg F).
// Evaluated as written for any state, the wet region included. Raises 11 at an absolute
// pressure of exactly zero (P == -14.6959f), 6 when a value leaves the representable range,
// 5 when the state is beyond the formulas (a NaN would result).
float steam_specific_volume(float P, float t);

// Dynamic viscosity of steam in cP at gauge pressure P (psig) and temperature t (deg F).
// Raises 5 below absolute zero (square root of a negative temperature), 11 or 6 at absurd
// temperatures.
float steam_viscosity(float P, float t);

// Reynolds number of a mass flow W (lb/h) through inside diameter d (in) at viscosity mu (cP).
// Raises 11 when d or mu is zero, 6 when the result exceeds single precision.
float reynolds_number(float W, float d, float mu);

// Atmospheric pressure in psi, added to a gauge pressure to make it absolute. Held as the
// single-precision value so that a gauge pressure stored as -14.6959 is exactly zero absolute.
inline constexpr float AtmosphericPressure = 14.6959f;

}  // namespace tavlor
