// KELSUMO's input: the capability choice, the steam and line data dialog, and the screen that
// shows the input back for confirmation. The field texts last for the whole run of the suite.
#pragma once
#include <cstdint>
#include <string>

#include "kit/dialog.h"
#include "programs/kelsumo_calculation.h"

namespace tavlor {

// The capability choice: its text, "1" or "2" once made, and its number. The menu empties
// both before every run of the program; a re-run and an error restart keep the text.
struct CapabilityChoice {
    std::string text;
    std::int16_t number = 0;
};
inline CapabilityChoice SteamCapability;

// The texts of the dialog's fields; each offers the entry last accepted in it.
struct SteamLineFieldTexts {
    std::string pressure, temperature, flow_rate, length, data_points;
    std::string end_pressure;  // capability 1
    std::string diameter;      // capability 2, printed as typed on the report
    std::string answer;        // the confirmation answer, kept in capitals
};
inline SteamLineFieldTexts SteamLineFields;

// The checks of the line dialog's fields, in its order: an entry out of range is emptied, and
// the temperature, flow, length and number of points refuse 0 as well.
struct SteamLineChecks {
    NumberCheck pressure, temperature, flow_rate, length, data_points, end_pressure, diameter;
};
inline constexpr SteamLineChecks SteamLineFieldChecks{
    {[](float P) { return P < 0 || P > 3191.5f; }, [](float) { return false; }, "0 to 3191.5"},
    {[](float t) { return t < 0 || t > 1600; }, [](float t) { return t == 0; }, "above 0, at most 1600"},
    {[](float W) { return W < 0; }, [](float W) { return W == 0; }, "above 0"},
    {[](float L) { return L < 0; }, [](float L) { return !(L > 0); }, "above 0"},
    // Emptied beyond 0 to 50, so the count always fits; 0.4 rounds to 0 and is refused.
    {[](float N) { return N < 0 || N > 50; }, [](float N) { return round_to_integer(N) == 0; },
     "1 to 50 (rounded to a whole number, halves to the even one)"},
    {nullptr, [](float Pmin) { return Pmin == 0; }, "any value but 0"},
    {[](float D) { return D <= 0; }, [](float) { return false; }, "above 0"},
};

// One run's confirmed input.
struct SteamLineInput {
    SteamLineRun line;  // capability, P0, t, W, L, N, Pmin (0 for capability 2), roughness
    float D = 0.0f;     // the inside diameter typed for capability 2, in
    std::string diameter_text;  // and its text, which the report repeats as typed
};

// The menu's reset before it starts the program: the capability screen is shown again.
void empty_capability_choice();

// The capability screen, asked until the choice is 1 or 2. Only shown while the choice text
// is empty.
void ask_capability();

// The steam and line data dialog and its confirmation, asked again until the answer is Y.
// The roughness is the caller's to fill in.
SteamLineInput ask_steam_line_input(std::int16_t capability);

}  // namespace tavlor
