// Forwarding to the chosen back end; the null one until a back end is chosen.
#include "console/platform.h"

namespace tavlor {
namespace {

void nothing() {}
std::string esc() { return "\x1b"; }
void no_wait(int) {}
void no_tones(const std::vector<Tone>&) {}
void nowhere(std::string_view piece, std::size_t& through) { through = piece.size(); }

constexpr PlatformBackEnd Null = {nothing, esc, no_wait, nothing, no_tones, nothing, nowhere, nothing, nothing, nothing,
                                  usual_device_times};
PlatformBackEnd Chosen = Null;

}  // namespace

DeviceTimes usual_device_times() { return {}; }

const PlatformBackEnd& null_back_end() { return Null; }

void use_back_end(const PlatformBackEnd& back_end) {
    if (!(Chosen == back_end)) Chosen = back_end;
}

void platform_hide_cursor() { Chosen.hide_cursor(); }

std::string platform_next_key() {
    Chosen.flush();
    return Chosen.next_key();
}

void platform_wait(int milliseconds) {
    Chosen.flush();
    Chosen.wait(milliseconds);
}

// A tone or a beep belongs to the screen it sounds for: that screen is up when it is heard.
void platform_bell() {
    Chosen.flush();
    Chosen.bell();
}

void platform_play(const std::vector<Tone>& notes) {
    Chosen.flush();
    Chosen.play(notes);
}

void platform_silence() { Chosen.silence(); }

// The printer itself brings the screen up before it can be held up (opening its destination,
// a device that does not take the bytes at once), so a write that completes costs nothing.
void platform_print(std::string_view piece, std::size_t& through) { Chosen.print(piece, through); }

// Not shown first: a program may have drawn the screen that says its report is complete, and
// that screen reaches the user only once the report is on disk.
void platform_finish_report() { Chosen.finish_report(); }

void platform_abandon_report() { Chosen.abandon_report(); }
void platform_flush() { Chosen.flush(); }
DeviceTimes platform_device_times() { return Chosen.times(); }

}  // namespace tavlor
