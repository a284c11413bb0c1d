// tavlor-calc's steam model option, state refusals and saturation values.
#include "calc/steam_model_input.h"

#include <cstdio>
#include <optional>
#include <string>

#include "console/settings.h"
#include "engineering/steam_properties.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// Settles which steam model a case uses, refuses the states that model does not take, and builds
// the values describing a state. The model comes first, since the later steps take it as an
// argument. Refusals are thrown as UsageError naming the option, while a classic state at or below
// saturation goes through with a warning.
std::string one_decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

CalcOption steam_model_option() { return {SteamModelOption, "classic|if97", std::string(SteamModelHelp)}; }

SteamModel steam_model_input(const CaseInputs& inputs) {
    const std::optional<std::string> text = input_text(inputs, SteamModelOption);
    if (!text) {
        // A settings file the command cannot take stops what would read it, as a wrong value does.
        if (const std::vector<std::string> refusals = settings_refusals({Setting::Steam}); !refusals.empty())
            throw UsageError{refusals.front() + ", or give --steam-model"};
        // The settings have passed the refusals above; a setting that still names no model gives
        // Classic.
        return steam_model_named(setting_value(Setting::Steam)).value_or(SteamModel::Classic);
    }
    const std::optional<SteamModel> model = steam_model_named(*text);
    if (!model) throw UsageError{"--steam-model: \"" + *text + "\" is refused; it takes classic or if97"};
    return *model;
}

long double model_atmosphere(SteamModel model) {
    return model == SteamModel::If97 ? decimal_value(If97AtmosphericPressure) : decimal_value(AtmosphericPressure);
}

// Pressure goes first and a refusal throws at once, so a state wrong in both is reported for its
// pressure alone.
void check_steam_state(SteamModel model, float P, float t) {
    if (const std::optional<std::string> refused = steam_pressure_refusal(model, P))
        throw UsageError{"--pressure: " + number_text(P) + " is refused: " + *refused};
    if (const std::optional<std::string> refused = steam_temperature_refusal(model, P, t))
        throw UsageError{"--temperature: " + number_text(t) + " is refused: " + *refused};
}

std::vector<NamedValue> steam_state_values(SteamModel model, float P, float t, CaseResult& result) {
    const std::optional<double> saturation = saturation_temperature_f(P);
    // Both stay default-constructed when P has no saturation temperature.
    ResultValue saturation_value, superheat_value;
    if (saturation) {
        saturation_value = *saturation;
        superheat_value = static_cast<double>(t) - *saturation;
    }
    // The negated comparison takes in equality. With saturation at 212 F, t = 200 gives a
    // superheat of -12 and the warning, t = 212 gives 0 and still the warning, t = 213 gives none.
    if (model == SteamModel::Classic && saturation && !(t > *saturation)) {
        const std::string note = "the state " + number_text(P) + " psig, " + number_text(t) +
                                 " F is not superheated steam (it saturates at " +
                                 one_decimal(*saturation) +
                                 " F); the classic formulas are evaluated as written";
        // RunMessages counts warnings by this kind and names this column in its closing line.
        result.warnings.push_back({note, "states below saturation", column_name(SaturationTemperature)});
        result.notes.push_back(note);
    }
    return {value(SteamModelQuantity, std::string(steam_model_name(model))),
            value(SaturationTemperature, saturation_value), value(Superheat, superheat_value)};
}

}  // namespace tavlor
