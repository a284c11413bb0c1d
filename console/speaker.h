// The speaker: tone strings in the PC music macro notation, parsed into notes, and the beep.
#pragma once
#include <string_view>
#include <vector>

#include "console/tone.h"

namespace tavlor {

// Notes of a tone string: T tempo, O octave, L default length, < and > octave steps, notes
// A to G with # + or - and an optional length and dots, N note numbers, P rests; blanks and
// the articulation commands (MN, ML, MS, MF, MB) are accepted. Middle C begins octave 3,
// so the A of octave 3 is 440 Hz. Unknown characters are skipped.
std::vector<Tone> parse_tones(std::string_view music);

// Plays a tone string, only while sound is on.
void play_tones(std::string_view music);
// The error box's beep, which sounds whatever the sound switch says.
void sound_beep();

}  // namespace tavlor
