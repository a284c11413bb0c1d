// The industrial formulation IAPWS-IF97 for water and steam (regions 1, 2, 3 and 5, the
// saturation line of region 4 and the boundary between regions 2 and 3) and the IAPWS 2008
// formulation for the viscosity of ordinary water substance, in SI units and double
// precision. The steam model of the programs (engineering/steam_model.h) converts to and from the
// suite's units; this module knows nothing of them.
//
// The viscosity is the 2008 formulation's recommendation for industrial use: the product of
// the dilute-gas term and the finite-density term with the density from IF97, the critical
// enhancement taken as 1. The release allows this outside the small region near the critical
// point (645.91 K to 650.77 K and 245.8 to 405.3 kg/m3) where the enhancement exceeds 2 %.
#pragma once
#include <array>

namespace tavlor::if97 {

inline constexpr double GasConstant = 0.461526;          // R, kJ/(kg K)
inline constexpr double CriticalTemperature = 647.096;   // K
inline constexpr double CriticalPressure = 22.064;       // MPa
inline constexpr double CriticalDensity = 322.0;         // kg/m3

// Where the equations hold: regions 1 to 3 from 273.15 K to 1073.15 K up to 100 MPa, region 5
// above 1073.15 K to 2273.15 K up to 50 MPa.
inline constexpr double MinimumTemperature = 273.15;     // K
inline constexpr double Region5Temperature = 1073.15;    // K, the start of region 5
inline constexpr double MaximumTemperature = 2273.15;    // K
inline constexpr double MaximumPressure = 100.0;         // MPa
inline constexpr double Region5MaximumPressure = 50.0;   // MPa
inline constexpr double Region3Temperature = 623.15;     // K, the start of region 3

// The state properties of one point: pressure in MPa, specific volume in m3/kg, enthalpy and
// internal energy in kJ/kg, entropy and isobaric heat capacity in kJ/(kg K), speed of sound
// in m/s.
struct State {
    double p, v, h, u, s, cp, w;
};

// The basic equations of the regions at pressure p (MPa) and temperature T (K), region 3 at
// density rho (kg/m3) and T. They are evaluated as written, also outside their region.
State region1(double p, double T);
State region2(double p, double T);
State region3(double rho, double T);
State region5(double p, double T);

// The saturation line: the pressure (MPa) at temperature T (K) and the temperature at
// pressure p, from the triple point to the critical point.
double saturation_pressure(double T);
double saturation_temperature(double p);

// The boundary between regions 2 and 3: its pressure (MPa) at T (K) and its temperature at p.
double b23_pressure(double T);
double b23_temperature(double p);

// Region 3 at pressure p and temperature T: the density (kg/m3) of the basic equation there,
// from the backward equations v(p, T) refined on the basic equation. Below the critical
// pressure it is the liquid's below the saturation temperature and the vapour's from it up
// (at the saturation temperature, the saturated vapour). The state is to lie in region 3:
// from 623.15 K to the boundary with region 2, up to 100 MPa.
double region3_density(double p, double T);

// The density (kg/m3) of steam at pressure p and temperature T: region 2, 3 or 5 as the state
// lies, region 3 taken on the vapour side at the saturation temperature. Only the one
// derivative the density needs is formed. The caller keeps T at or above the saturation
// temperature and within the formulation's range.
double steam_density(double p, double T);

// Dynamic viscosity in Pa s at density rho (kg/m3) and temperature T (K), without the
// critical enhancement.
double viscosity(double rho, double T);

// One term n x^I y^J of the releases' sums, and the tables of those that the density and the
// viscosity of steam take, as the releases publish them (the benchmarks' lean forms take
// them from here): region 2's residual part, region 3's terms 2 to 40 (term 1 is n1 ln delta),
// region 5's residual part, the viscosity's H0_i and H1_ij.
struct Term {
    int I, J;
    double n;
};
extern const std::array<Term, 43> Region2ResidualTerms;
extern const std::array<Term, 39> Region3Terms;
inline constexpr double Region3LogCoefficient = 0.10658070028513e1;
extern const std::array<Term, 6> Region5ResidualTerms;
extern const std::array<double, 4> ViscosityH0;
extern const std::array<std::array<double, 7>, 6> ViscosityH1;

// The powers x^0 to x^N of one number, formed once by multiplying on: a sum takes one power of
// each of its variables in every term, and its terms share them.
template <int N>
std::array<double, N + 1> powers(double x) {
    std::array<double, N + 1> result;
    result[0] = 1.0;
    for (int k = 1; k <= N; ++k) result[k] = result[k - 1] * x;
    return result;
}

}  // namespace tavlor::if97
