// The headless back end: scripted keys, a virtual clock, logs of what would be heard, and a
// memory printer with faults on demand (or the real spool, for tests of the spool itself).
#include "tests/support/headless.h"

#include <algorithm>

#include "console/keys.h"
#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/spool.h"

namespace tavlor {
namespace {

void hide_cursor() {}

std::string next_key() {
    if (auto action = Headless.before_key.find(Headless.keys_read); action != Headless.before_key.end())
        action->second();
    if (Headless.keys.empty()) throw ScriptExhausted();
    ++Headless.keys_read;
    std::string key = Headless.keys.front();
    Headless.keys.pop_front();
    return key;
}

void wait(int milliseconds) { Headless.clock_seconds += milliseconds / 1000.0; }
void bell() { ++Headless.bells; }
void play(const std::vector<Tone>& notes) { Headless.tones.insert(Headless.tones.end(), notes.begin(), notes.end()); }
void silence() {}

void print(std::string_view piece, std::size_t& through) {
    if (HeadlessPrinter.real_spool) return spool_print(piece, through);
    int attempt = ++HeadlessPrinter.writes;
    const PrinterFault& fault = HeadlessPrinter.fault;
    bool fails = fault.first_write > 0 && attempt >= fault.first_write &&
                 (fault.times < 0 || attempt < fault.first_write + fault.times);
    if (!fails) return memory_print(piece, through);
    memory_print(piece.substr(0, through + std::min(piece.size() - through, fault.bytes_through)), through);
    throw RunTimeError{fault.code};
}

void end_printing() {
    if (HeadlessPrinter.real_spool) return spool_finish();
    memory_finish_report();
}

void stop_printing() {
    if (HeadlessPrinter.real_spool) return spool_abandon();
    memory_abandon_report();
}

constexpr PlatformBackEnd BackEnd = {hide_cursor, next_key, wait, bell, play, silence,
                                     print, end_printing, stop_printing};

}  // namespace

const PlatformBackEnd& headless_back_end() { return BackEnd; }

void headless_start(std::vector<std::string> keys) {
    use_back_end(BackEnd);
    Headless = HeadlessState{};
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

void reset_printer() {
    abandon_report();
    Printer = PrinterState{};
    MemoryPrinter = MemoryPrinterState{};
    HeadlessPrinter = HeadlessPrinterState{};
}

}  // namespace tavlor
