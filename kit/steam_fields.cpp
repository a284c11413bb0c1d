// The steam dialogs' pressure and temperature fields with the steam model's refusals.
#include "kit/steam_fields.h"

#include <functional>
#include <optional>

#include "rules/format.h"
#include "console/screen.h"
#include "engineering/steam_model.h"

namespace tavlor {
namespace {

constexpr std::string_view TryAgain = ". Please try again";

// The message row is written only once a refusal has been shown, so a model that refuses
// nothing leaves the dialog exactly as it is without one.
float ask_steam_number(int row, std::string& text, const NumberCheck& check,
                       const std::function<std::optional<std::string>(float)>& refusal) {
    std::size_t shown = 0;
    for (;;) {
        const float value = ask_checked_number(row, text, check);
        const std::optional<std::string> refused = refusal(value);
        if (shown > 0) {
            set_colour(11, 1);
            print_centred(std::string(shown, ' '), "", row + 1);
            shown = 0;
        }
        if (!refused) return value;
        const std::string message = *refused + std::string(TryAgain);
        set_colour(14, 1);
        print_centred(message, "", row + 1);
        shown = message.size();
    }
}

}  // namespace

float ask_steam_pressure(int row, std::string& text, const NumberCheck& check) {
    return ask_steam_number(row, text, check, [](float P) { return steam_pressure_refusal(P); });
}

float ask_steam_temperature(int row, std::string& text, const NumberCheck& check, float P) {
    return ask_steam_number(row, text, check, [P](float t) { return steam_temperature_refusal(P, t); });
}

}  // namespace tavlor
