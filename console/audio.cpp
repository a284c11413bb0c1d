// The sound device: the sound switch, and the sound module loaded at the first tone that is
// to be heard, so that a run without one never loads ALSA.
#include "console/audio.h"

#include <string>

#include "console/modules.h"
#include "console/settings.h"
#include "console/sound_module.h"

namespace tavlor {
namespace {

enum class Player { Closed, Loaded, Silent };
// The caller's thread only.
Player State = Player::Closed;
const SoundModule* Sound = nullptr;

bool sound_switched_off() { return setting_value(Setting::Sound) == "off"; }

// A module that cannot be loaded (ALSA missing) is as a machine without a sound device: silent,
// without a message.
Player load_player() {
    if (sound_switched_off()) return Player::Silent;
    std::string reason;
    Sound = module_table<SoundModule>("sound", reason);
    return Sound ? Player::Loaded : Player::Silent;
}

}  // namespace

void audio_play(const std::vector<Tone>& notes) {
    if (notes.empty()) return;
    if (State == Player::Closed) State = load_player();
    if (State == Player::Loaded) Sound->play(notes);
}

void audio_silence() {
    if (State == Player::Loaded) Sound->silence();
}

void audio_close() {
    if (State == Player::Loaded) Sound->close();
    State = Player::Closed;
}

}  // namespace tavlor
