// IF97 steam written lean, as the floor of the IF97 benchmarks: the specific volume and the
// viscosity of a superheated state in the suite's units, the density from only the derivative
// it needs with every power formed once, and no checks, no saturation clamp and no kept state.
// It takes the releases' tables and the powers from engineering/if97.h, and region 3 starts
// from the suite's backward equations (the same release) and its saturation line, refined
// here by plain Newton steps on the basic equation.
#pragma once
#include <array>
#include <cmath>

#include "engineering/if97.h"
#include "engineering/if97_backward.h"

namespace lean_if97 {

using namespace tavlor::if97;

struct SteamState {
    float v, mu;  // ft3/lb, cP
};

// Regions 2 and 5: rho = p / (R T (1 + pi gamma^r_pi)).
template <int HighestI, int HighestJ, std::size_t N>
double gas_density(const std::array<Term, N>& residual, double p, double T, double y) {
    const auto pi = powers<HighestI>(p);
    const auto yj = powers<HighestJ>(y);
    double sum = 0.0;
    for (const Term& t : residual) sum += t.n * t.I * pi[t.I] * yj[t.J];
    return p * 1000.0 / (GasConstant * T * (1.0 + sum));
}

// Region 3: Newton steps on p = rho R T delta phi_delta from the backward equations' density.
inline double region3_density(double p, double T) {
    const Side side = p <= CriticalPressure && T < CriticalTemperature && T < saturation_temperature(p)
                          ? Side::Liquid
                          : Side::Vapour;
    const auto tau = powers<26>(CriticalTemperature / T);
    std::array<double, 12> B{}, C{};
    for (const Term& t : Region3Terms) {
        B[t.I] += t.I * t.n * tau[t.J];
        C[t.I] += t.I * (t.I + 1) * t.n * tau[t.J];
    }
    const double target = p * 1000.0 / (CriticalDensity * GasConstant * T);
    double delta = 1.0 / (region3_backward_volume(p, T, side) * CriticalDensity);
    for (int round = 0; round < 20; ++round) {
        double b = B[11], c = C[11];
        for (int k = 10; k >= 1; --k) b = b * delta + B[k], c = c * delta + C[k];
        const double step = (delta * (Region3LogCoefficient + delta * b) - target) / (Region3LogCoefficient + delta * c);
        delta -= step;
        if (std::fabs(step) <= 1e-9 * delta) break;
    }
    return delta * CriticalDensity;
}

inline double viscosity(double rho, double T) {
    const double Tbar = T / CriticalTemperature, rhobar = rho / CriticalDensity;
    double sum0 = 0.0, inverse = 1.0;
    for (double h : ViscosityH0) sum0 += h * inverse, inverse /= Tbar;
    const double x = 1.0 / Tbar - 1.0, y = rhobar - 1.0;
    double sum1 = 0.0, xi = 1.0;
    for (const auto& row : ViscosityH1) {
        double inner = 0.0, yj = 1.0;
        for (double h : row) inner += h * yj, yj *= y;
        sum1 += xi * inner;
        xi *= x;
    }
    return 100.0 * std::sqrt(Tbar) / sum0 * std::exp(rhobar * sum1) * 1e-6;
}

// The state at P psig and t deg F.
inline SteamState steam(float P, float t) {
    const double p = (P + 14.696) * 0.006894757293168, T = (t - 32.0) / 1.8 + 273.15;
    double rho;
    if (T > Region5Temperature) rho = gas_density<3, 9>(Region5ResidualTerms, p, T, 1000.0 / T);
    else if (T > Region3Temperature && p > b23_pressure(T)) rho = region3_density(p, T);
    else rho = gas_density<24, 58>(Region2ResidualTerms, p, T, 540.0 / T - 0.5);
    return {static_cast<float>(16.01846337396 / rho), static_cast<float>(viscosity(rho, T) * 1000.0)};
}

}  // namespace lean_if97
