// Darcy friction factor of flow in a circular pipe: Churchill's equation above a Reynolds
// number of 2000, the laminar 64/Re at and below it.
#pragma once

namespace tavlor {

// Friction factor from the Reynolds number, the absolute roughness in feet and the inside
// diameter in inches, with the Reynolds number bounded at 1e8 (a larger one counts as 1e8).
// Used by the steam line sizing.
float friction_factor(float Re, float roughness, float d);

// The same without the bound on the Reynolds number; used by the pressure-drop tables.
float friction_factor_unbounded(float Re, float roughness, float d);

// Both raise 11 for a zero Reynolds number or a zero diameter, 5 when the roughness term makes
// the logarithm's argument negative, 6 when the result leaves single precision.

}  // namespace tavlor
