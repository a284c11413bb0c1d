// The platform seam: the one place that knows which back end (the real terminal, the memory
// printer of the commands, or the tests' own) is behind the screen, keyboard, clock, speaker
// and printer.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/tone.h"

namespace tavlor {

// How long the devices may keep the program waiting, as a person at the terminal works with
// them. The tests' back end keeps times of its own, so that they need not wait as long.
struct DeviceTimes {
    double printer_stall_seconds = 20;     // a printer that takes no byte for this long: device timeout (24)
    double queue_slow_seconds = 3;         // a print queue's submission with no answer for this long is told
    double queue_give_up_seconds = 30;     // and for this long is given up
    int queue_taken_milliseconds = 3000;   // how long the queue and the job's number stay on the screen
};

// The times above, for the back ends a person uses.
DeviceTimes usual_device_times();

// What a back end does for the device modules above it. The back end is chosen once at
// start-up; the screen, key, speaker and printer modules only call the operations below.
struct PlatformBackEnd {
    void (*hide_cursor)();
    std::string (*next_key)();       // wait for one key, in the key reader's raw form
    void (*wait)(int milliseconds);  // the pause, keeping the screen up to date
    void (*bell)();
    void (*play)(const std::vector<Tone>& notes);  // queued; never waits for the notes
    void (*silence)();               // stops what is playing and what is queued
    // Sends what is left of a report piece from `through` on and counts what got through, so
    // that a repeat after a failure sends only the rest. Failures raise the printer codes.
    void (*print)(std::string_view piece, std::size_t& through);
    void (*finish_report)();         // the report reached its end
    void (*abandon_report)();        // the report stops short of its end
    // Brings the terminal up to date with the screen as drawn so far; an unchanged screen
    // costs nothing, so it may be called as often as a wait comes.
    void (*flush)();
    DeviceTimes (*times)();
    bool operator==(const PlatformBackEnd&) const = default;
};

// The back end in use until one is chosen: it does nothing, prints nowhere and reads Esc for
// every key, so that nothing reaches a device by accident and no run waits for a person.
const PlatformBackEnd& null_back_end();
// Choosing the back end in use again changes nothing, so that the threads of a run of cases
// may each start their own memory printer (console/memory_printer.h) on it.
void use_back_end(const PlatformBackEnd& back_end);

// The user always sees what the program has drawn so far, whatever it waits for: every
// operation below that can wait brings the screen to the terminal first, and so does the
// printer before it opens its destination and whenever its device holds it up.
void platform_hide_cursor();
std::string platform_next_key();
void platform_wait(int milliseconds);
void platform_bell();
void platform_play(const std::vector<Tone>& notes);
void platform_silence();
void platform_print(std::string_view piece, std::size_t& through);
void platform_finish_report();
void platform_abandon_report();
// The screen to the terminal now, for a screen that stays up while the program works without
// waiting for anything (a long calculation's progress box).
void platform_flush();
DeviceTimes platform_device_times();

}  // namespace tavlor
