// tavlor-calc's steam model of a steam case: the --steam-model option (the steam setting
// when not given), the model's refusals of the state as status 2, and the state's
// saturation values that every steam case reports.
#pragma once
#include <string_view>
#include <vector>

#include "calc/calculations.h"
#include "calc/inputs.h"
#include "calc/results.h"
#include "engineering/steam_model.h"
#include "rules/quantity.h"

namespace tavlor {

// The option, for the calculations that compute steam states.
inline constexpr std::string_view SteamModelOption = "steam-model";
inline constexpr std::string_view SteamModelHelp =
    "the steam model: classic (the suite's own formulas) or if97 (IAPWS-IF97 with the IAPWS 2008 viscosity); the "
    "steam setting (TAVLOR_STEAM, else the settings file) when not given, classic when neither sets it";

// The option as --help lists it.
CalcOption steam_model_option();

// The model the case asks for: --steam-model, which leaves the steam setting unread, or else
// the setting (TAVLOR_STEAM, the settings file), refused (UsageError) when it names no model.
SteamModel steam_model_input(const CaseInputs& inputs);

// The atmosphere (psi) a model makes its gauge pressures absolute with, as it writes it, which a
// pressure given absolute is made gauge with: the classic formulas' 14.6959, IF97's 14.696.
long double model_atmosphere(SteamModel model);

// Refuses the state at P psig and t deg F as the steam dialogs of a model refuse it, naming the
// option.
void check_steam_state(SteamModel model, float P, float t);

// What every steam case gives of its state: the model's name, and the saturation temperature
// and superheat of the state (empty at or above the critical pressure).
inline constexpr Quantity SteamModelQuantity{.name = "steam_model", .unit = units::None};
inline constexpr Quantity SaturationTemperature{.name = "saturation_temperature", .unit = units::DegreesF};
inline constexpr Quantity Superheat{.name = "superheat", .unit = units::DegreesFDifference};

// The three values above in a model. A classic state that is not superheated is a warning of
// the result, naming the state, and one of its notes.
std::vector<NamedValue> steam_state_values(SteamModel model, float P, float t, CaseResult& result);

}  // namespace tavlor
