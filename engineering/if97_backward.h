// IF97 region 3's backward equations v(p, T) (IAPWS's supplementary release for region 3): the
// boundaries of its 26 subregions and the equation of each, the first estimate of a density
// that engineering/if97.cpp refines on region 3's basic equation.
#pragma once
#include <string_view>

namespace tavlor::if97 {

// The side of the saturation line a state below the critical pressure is taken on. The line's
// own temperature belongs to either side: the liquid there is the saturated liquid, the vapour
// the saturated vapour.
enum class Side { Liquid, Vapour };

// The subregion of region 3 that the state at p (MPa) and T (K) lies in, 'a' to 'z'. The side
// decides only where the saturation line bounds the subregions (below the critical pressure).
char region3_subregion(double p, double T, Side side);

// The specific volume (m3/kg) at p and T by the equation of its subregion.
double region3_backward_volume(double p, double T, Side side);

// The same by the equation of a named subregion, whichever it lies in.
double region3_subregion_volume(char subregion, double p, double T);

// The temperature (K) at p of a boundary between subregions, named by the letters of the two
// it parts: "ab", "cd", "ef", "gh", "ij", "jk", "mn", "op", "qu", "rx", "uv" or "wx". Nothing
// else is a boundary: another name gives NaN.
double region3_boundary_temperature(std::string_view boundary, double p);

}  // namespace tavlor::if97
