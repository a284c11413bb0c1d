// The steam model of KELSUMO, KELVIRAN and tavlor-calc: the suite's own formulas (classic,
// engineering/steam_properties.h) or IAPWS-IF97 with the IAPWS 2008 viscosity
// (engineering/if97.h). Each run carries its model in its record; the steam setting's model,
// classic until the program sets the one the setting chooses, is the one the suite's first
// record takes. Every steam state of the two programs goes through the functions here, in the
// suite's units (psig, deg F, ft3/lb, cP).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tavlor {

enum class SteamModel { Classic, If97 };

// The steam setting's model, and the change of it (tavlor at its start, the tests).
SteamModel steam_model();
void set_steam_model(SteamModel model);

// Sets a model for the life of the object and puts the one before it back.
class ScopedSteamModel {
public:
    explicit ScopedSteamModel(SteamModel model) : before_(steam_model()) { set_steam_model(model); }
    ~ScopedSteamModel() { set_steam_model(before_); }
    ScopedSteamModel(const ScopedSteamModel&) = delete;
    ScopedSteamModel& operator=(const ScopedSteamModel&) = delete;

private:
    SteamModel before_;
};

// "classic" or "if97", as the steam setting and --steam-model take them; nothing for another text.
std::optional<SteamModel> steam_model_named(std::string_view name);
std::string_view steam_model_name(SteamModel model);

// The model in words, as the screens and reports name it.
inline constexpr std::string_view If97Title = "IAPWS-IF97 WITH THE IAPWS 2008 VISCOSITY";

// Atmospheric pressure IF97 states are made absolute with, psi.
inline constexpr double If97AtmosphericPressure = 14.696;

// Specific volume (ft3/lb) and viscosity (cP) of steam at P psig and t deg F in a model. Classic: the suite's formulas, with their faults. IF97: the state as steam,
// a temperature at or below the saturation temperature taken as dry saturated steam; an
// absolute pressure of zero or below raises 5 (no steam state).
float model_specific_volume(SteamModel model, float P, float t);
float model_viscosity(SteamModel model, float P, float t);

// The saturation temperature (deg F) of IF97's saturation line at P psig; nothing at or above
// the critical pressure, or at an absolute pressure of zero or below.
std::optional<double> saturation_temperature_f(float P);

// Whether a model takes the state at P psig and t deg F as dry
// saturated steam: IF97 only, for a temperature at or below the saturation temperature.
bool taken_as_saturated(SteamModel model, float P, float t);

// Why a model refuses the state, in the words the dialogs show and
// tavlor-calc repeats; nothing when it takes it. Each reason is short enough for the dialogs
// to show it with ". Please try again" on one row inside their box. Classic refuses none. IF97
// refuses a temperature more than 1 deg F below the saturation temperature (below the
// critical temperature above the critical pressure) and a state beyond the formulation's
// range.
std::optional<std::string> steam_pressure_refusal(SteamModel model, float P);
std::optional<std::string> steam_temperature_refusal(SteamModel model, float P, float t);

// How far, in deg F, a state may lie below the saturation temperature and still be steam.
inline constexpr double SaturationAllowance = 1.0;

}  // namespace tavlor
