// Headless back end: scripted keys and a fresh console state for each scenario.
#include "console/headless.h"

#include "console/keys.h"
#include "console/screen.h"

namespace tavlor {

void headless_start(std::vector<std::string> keys) {
    Headless = HeadlessState{};
    Headless.active = true;
    Headless.keys.assign(keys.begin(), keys.end());
    Screen = ScreenState{};
    RawKeyText.clear();
    LastKeyText.clear();
    LastKey = 0;
    F1Enabled = false;
    switch_sound_on();
}

void headless_add_keys(const std::vector<std::string>& keys) {
    Headless.keys.insert(Headless.keys.end(), keys.begin(), keys.end());
}

}  // namespace tavlor
