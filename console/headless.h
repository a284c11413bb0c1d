// The headless back end: the same cell buffer with keys from a script, a virtual clock and a
// log of tones and bells, so that whole screen flows run in tests.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tavlor {

struct Tone {
    double frequency;  // hertz; 0 for a rest
    double seconds;
};

struct HeadlessState {
    bool active = false;
    std::deque<std::string> keys;  // raw key texts still to be delivered
    double clock_seconds = 0;      // virtual time, advanced by pauses
    std::vector<Tone> tones;       // every tone played
    int bells = 0;                 // every beep sounded
    std::size_t keys_read = 0;     // keys delivered so far
    // Changes a scenario makes to the world just before the key with this number (from 0) is
    // delivered, such as putting a missing file back while an error box waits.
    std::map<std::size_t, std::function<void()>> before_key;
};
inline HeadlessState Headless;

// Thrown when a scenario asks for a key its script does not have: a test never hangs. It is
// not a standard exception, so no trap of the system takes it for a run-time error.
struct ScriptExhausted {
    const char* what() const { return "the key script ran out: the screen flow asked for another key"; }
};

// Switches to the headless back end with a fresh screen, clock and logs and these keys.
void headless_start(std::vector<std::string> keys = {});
void headless_add_keys(const std::vector<std::string>& keys);

}  // namespace tavlor
