// The sound module (sound.so): the speaker's notes played as square waves through ALSA, on a
// player thread of its own. Loaded at the first tone.
#pragma once
#include <vector>

#include "console/tone.h"

namespace tavlor {

// The module's half of the sound device (console/audio.h): the same three operations, less
// the sound switch, which is read before the module is loaded.
struct SoundModule {
    // Queues the notes behind whatever is still playing; returns at once. The first call opens
    // the device ("default") and starts the player; when there is none, it and every later call
    // do nothing, without a message and without trying again, until close.
    void (*play)(const std::vector<Tone>& notes);
    // Drops every queued note and stops the sound at once (within a few milliseconds).
    void (*silence)();
    // Silences, ends the player and closes the device; afterwards the module is as at start.
    void (*close)();
};

}  // namespace tavlor
