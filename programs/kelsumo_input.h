// KELSUMO's input: the capability choice, the steam and line data dialog, and the screen that
// shows the input back for confirmation, each field as its quantity table declares it. The
// field texts are the run's and last for the whole run of the suite.
#pragma once
#include <cstdint>
#include <string>

#include "kit/run.h"
#include "programs/kelsumo_calculation.h"

namespace tavlor {

// One run's confirmed input.
struct SteamLineInput {
    SteamLineRun line;  // model, capability, P0, t, W, L, N, Pmin (0 for capability 2), roughness
    float D = 0.0f;     // the inside diameter typed for capability 2, in
    std::string diameter_text;  // and its text, which the report repeats as typed
};

// The run's capability, 1 or 2: the capability screen, asked until the choice is 1 or 2, only
// while the run's choice text is empty (the menu empties it before every run of the program;
// a re-run and an error restart keep it); the number is worked from that text.
std::int16_t choose_capability(RunRecord& run);

// The capability a choice text makes: its number rounded, halves to the even one.
std::int16_t capability_of(const std::string& choice);

// The steam and line data dialog and its confirmation, asked again until the answer is Y,
// each field offering the run's text for it; the run's steam model may refuse the pressure and
// the temperature as well, and is the model of the line. The roughness is the caller's to
// fill in.
SteamLineInput ask_steam_line_input(RunRecord& run, std::int16_t capability);

}  // namespace tavlor
