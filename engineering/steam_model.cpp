// The steam model setting and the properties and checks that follow it.
#include "engineering/steam_model.h"

#include <cmath>

#include "engineering/if97.h"
#include "engineering/steam_properties.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

constexpr double MegapascalPerPsi = 0.006894757293168;
constexpr double CubicFeetPerPoundPerCubicMetrePerKilogram = 16.01846337396;

// The formulation's limits in the suite's units.
constexpr double If97MaximumPsig = if97::MaximumPressure / MegapascalPerPsi - If97AtmosphericPressure;
constexpr double If97Region5MaximumPsig = if97::Region5MaximumPressure / MegapascalPerPsi - If97AtmosphericPressure;

double megapascal(float P) { return (static_cast<double>(P) + If97AtmosphericPressure) * MegapascalPerPsi; }
double kelvin(double t) { return (t - 32.0) / 1.8 + 273.15; }
double fahrenheit(double T) { return (T - 273.15) * 1.8 + 32.0; }

const double CriticalTemperatureF = fahrenheit(if97::CriticalTemperature);
const double Region5TemperatureF = fahrenheit(if97::Region5Temperature);
const double MaximumTemperatureF = fahrenheit(if97::MaximumTemperature);

// The temperature below which the state is no steam: the saturation temperature, or the
// critical temperature above the critical pressure (a fluid there below it is a liquid).
double steam_boundary_k(double p) {
    return p < if97::CriticalPressure ? if97::saturation_temperature(p) : if97::CriticalTemperature;
}

// The IF97 state of steam at P psig and t deg F: a temperature below the boundary is taken at
// the boundary, as dry saturated steam.
// The last state is kept: every caller asks for the specific volume and the viscosity of the
// same state one after the other, and the viscosity needs the density. Each thread keeps its
// own, as tavlor-calc works cases on several at once.
struct If97Point {
    double rho, T;
};
If97Point if97_point(float P, float t) {
    static thread_local float last_P = 0.0f, last_t = 0.0f;
    static thread_local If97Point last{0.0, 0.0};
    if (last.T > 0.0 && P == last_P && t == last_t) return last;
    const double p = megapascal(P);
    if (!(p > 0.0)) throw RunTimeError{IllegalFunctionCall};
    // The boundary lies at or below the critical temperature: above it, no need to form it.
    double T = kelvin(t);
    if (T < if97::CriticalTemperature) T = std::fmax(T, steam_boundary_k(p));
    last = {if97::steam_density(p, T), T};
    last_P = P;
    last_t = t;
    return last;
}

std::string whole_number(double t) { return std::to_string(std::lround(t)); }

// The steam setting's model: classic until the program sets the one its setting chooses.
SteamModel& active_model() {
    static SteamModel model = SteamModel::Classic;
    return model;
}

}  // namespace

SteamModel steam_model() { return active_model(); }
void set_steam_model(SteamModel model) { active_model() = model; }

std::optional<SteamModel> steam_model_named(std::string_view name) {
    if (name == "classic") return SteamModel::Classic;
    if (name == "if97") return SteamModel::If97;
    return std::nullopt;
}

std::string_view steam_model_name(SteamModel model) { return model == SteamModel::If97 ? "if97" : "classic"; }

float model_specific_volume(SteamModel model, float P, float t) {
    if (model == SteamModel::Classic) return steam_specific_volume(P, t);
    const If97Point s = if97_point(P, t);
    return checked_single(CubicFeetPerPoundPerCubicMetrePerKilogram / s.rho);
}

float model_viscosity(SteamModel model, float P, float t) {
    if (model == SteamModel::Classic) return steam_viscosity(P, t);
    const If97Point s = if97_point(P, t);
    return checked_single(if97::viscosity(s.rho, s.T) * 1000.0);
}

std::optional<double> saturation_temperature_f(float P) {
    const double p = megapascal(P);
    if (!(p > 0.0) || p >= if97::CriticalPressure) return std::nullopt;
    return fahrenheit(if97::saturation_temperature(p));
}

bool taken_as_saturated(SteamModel model, float P, float t) {
    if (model == SteamModel::Classic) return false;
    const double p = megapascal(P);
    return p > 0.0 && kelvin(t) <= steam_boundary_k(p);
}

std::optional<std::string> steam_pressure_refusal(SteamModel model, float P) {
    if (model == SteamModel::Classic || P <= If97MaximumPsig) return std::nullopt;
    return "The IF97 steam model covers pressures up to " + whole_number(std::floor(If97MaximumPsig)) + " PSIG";
}

std::optional<std::string> steam_temperature_refusal(SteamModel model, float P, float t) {
    if (model == SteamModel::Classic) return std::nullopt;
    if (t > MaximumTemperatureF)
        return "The IF97 steam model covers up to " + whole_number(MaximumTemperatureF) + " DEGREES F";
    if (t > Region5TemperatureF && P > If97Region5MaximumPsig)
        return "At this pressure IF97 covers up to " + whole_number(Region5TemperatureF) + " DEGREES F";
    const double p = megapascal(P);
    const double boundary = fahrenheit(steam_boundary_k(p));
    if (t >= boundary - SaturationAllowance) return std::nullopt;
    if (p >= if97::CriticalPressure)
        return "Above critical pressure, a liquid below " + whole_number(CriticalTemperatureF) + " DEGREES F";
    return "Steam at this pressure condenses below " + whole_number(boundary) + " DEGREES F";
}

}  // namespace tavlor
