// The sound device: plays the speaker's notes as square waves through ALSA, on a thread of its
// own, so that no screen ever waits for a tone. Without a device the suite stays silent.
#pragma once
#include <vector>

#include "console/speaker.h"

namespace tavlor {

// Queues the notes behind whatever is still playing; returns at once. The first call loads
// the sound module (console/sound_module.h), opens the device ("default") and starts the
// player; when there is none, when ALSA cannot be loaded, or with TAVLOR_SOUND=off, it and
// every later call do nothing, without a message and without trying again, until
// audio_close. Each note starts on the rising edge of its wave; a rest is silence.
void audio_play(const std::vector<Tone>& notes);
// Drops every queued note and stops the sound at once (within a few milliseconds).
void audio_silence();
// Silences, ends the player and closes the device; afterwards the module is as at start.
// Safe to call more than once. Never from a signal handler.
void audio_close();

}  // namespace tavlor
