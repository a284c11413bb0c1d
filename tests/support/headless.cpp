// The headless back end: scripted keys, a virtual clock, logs of what would be heard, and a
// memory printer with faults on demand (or the real spool, for tests of the spool itself).
#include "tests/support/headless.h"

#include <algorithm>
#include <utility>

#include "console/keys.h"
#include "console/memory_printer.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/spool.h"

namespace tavlor {
namespace {

// Stands in for the keyboard, clock, sound and printer through a table of functions that
// headless_start installs. Keys come from a script in Headless, where waits and sounds are only
// recorded; printing goes to memory or to the real spool as HeadlessPrinter says. What a script
// leaves unused is gathered across starts until take_script_faults collects it. Starting a script
// leaves the printer state alone, which reset_printer clears.
void hide_cursor() {}

std::string next_key() {
    // Changes are filed by the number of keys already read, so one filed under the script's length
    // runs just before ScriptExhausted is thrown.
    if (auto found = Headless.before_key.find(Headless.keys_read); found != Headless.before_key.end()) {
        // Moved out and erased before the call, so the change can edit before_key without
        // destroying the function that is running.
        std::function<void()> change = std::move(found->second);
        Headless.before_key.erase(found);
        change();
    }
    // Tested after the change has run, so a change may itself add the key that is about to be
    // read.
    if (Headless.keys.empty()) throw ScriptExhausted();
    ++Headless.keys_read;
    std::string key = Headless.keys.front();
    Headless.keys.pop_front();
    return key;
}

DeviceTimes times() { return Headless.times; }

void wait(int milliseconds) { Headless.clock_seconds += milliseconds / 1000.0; }
void bell() { ++Headless.bells; }
void play(const std::vector<Tone>& notes) { Headless.tones.insert(Headless.tones.end(), notes.begin(), notes.end()); }
void silence() {}

void print(std::string_view piece, std::size_t& through) {
    if (HeadlessPrinter.real_spool) return spool_print(piece, through);
    int attempt = ++HeadlessPrinter.writes;
    const PrinterFault& fault = HeadlessPrinter.fault;
    // Attempts count from 1: first_write 3 with times 2 fails writes 3 and 4, a negative times
    // fails every write from the third on, and first_write 0 turns the fault off.
    bool fails = fault.first_write > 0 && attempt >= fault.first_write &&
                 (fault.times < 0 || attempt < fault.first_write + fault.times);
    if (!fails) return memory_print(piece, through);
    // The prefix includes what is already through: with 10 bytes, 4 through and bytes_through 3,
    // the first 7 are passed on.
    memory_print(piece.substr(0, through + std::min(piece.size() - through, fault.bytes_through)), through);
    throw RunTimeError{fault.error ? spool_write_error(fault.error) : fault.code};
}

void end_printing() {
    if (HeadlessPrinter.real_spool) {
        // Set just before spool_finish, so the limit applies to the finish and not to earlier
        // writes; it stays held in HeadlessPrinter after the call.
        if (HeadlessPrinter.file_size_limit_at_end > 0)
            HeadlessPrinter.file_size_limit = std::make_shared<FileSizeLimit>(HeadlessPrinter.file_size_limit_at_end);
        return spool_finish();
    }
    memory_finish_report();
}

void stop_printing() {
    if (HeadlessPrinter.real_spool) return spool_abandon();
    memory_abandon_report();
}

// Faults of the scripts already replaced, waiting for take_script_faults.
std::vector<std::string> ScriptFaults;

// A key as a test wrote it: printable characters as they are, the others as \xNN.
std::string shown_key(const std::string& key) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string shown;
    // Unsigned, because a byte from 0x80 up would otherwise be negative and index outside Digits.
    for (unsigned char c : key) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') shown += static_cast<char>(c);
        else shown += std::string("\\x") + Digits[c >> 4] + Digits[c & 15];
    }
    return '"' + shown + '"';
}

// The first few unread keys, enough to find them in the script.
std::string shown_keys(const std::deque<std::string>& keys) {
    constexpr std::size_t Shown = 8;
    std::string text;
    for (std::size_t i = 0; i < keys.size() && i < Shown; ++i) {
        if (i) text += ' ';
        text += shown_key(keys[i]);
    }
    if (keys.size() > Shown) text += " ...";
    return text;
}

// Notes what the current script left: its unread keys and the changes that never ran.
void note_script_faults() {
    const std::string read = "; the program read " + std::to_string(Headless.keys_read) + " keys";
    if (!Headless.keys.empty())
        ScriptFaults.push_back(std::to_string(Headless.keys.size()) + " of " +
                               std::to_string(Headless.keys_read + Headless.keys.size()) +
                               " scripted keys were never read (" + shown_keys(Headless.keys) + ")" + read);
    // next_key erases an entry as it runs it, so whatever is still here never ran.
    for (const auto& entry : Headless.before_key)
        ScriptFaults.push_back("the change before key " + std::to_string(entry.first) + " (from 0) never ran" + read);
}

void flush() {
    ++Headless.flushes;
    if (Headless.on_flush) Headless.on_flush();
}

// The entries are matched by position, and several share a signature, so swapping two of those
// would still compile.
constexpr PlatformBackEnd BackEnd = {hide_cursor, next_key, wait, bell, play, silence,
                                     print, end_printing, stop_printing, flush, times};

}  // namespace

const PlatformBackEnd& headless_back_end() { return BackEnd; }

void headless_start(std::vector<std::string> keys) {
    use_back_end(BackEnd);
    // Must come before Headless is replaced, as it reads the old script's leftovers.
    note_script_faults();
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

std::vector<std::string> take_script_faults() {
    note_script_faults();
    // Emptied so that a later call or start does not report the same leftovers again.
    Headless.keys.clear();
    Headless.before_key.clear();
    return std::exchange(ScriptFaults, {});
}

void lift_file_size_limit() {
    // Zeroed as well, or the next end_printing would set the limit again.
    HeadlessPrinter.file_size_limit_at_end = 0;
    HeadlessPrinter.file_size_limit.reset();
}

void reset_printer() {
    // Comes first, while real_spool still tells stop_printing which printer holds the report.
    abandon_report();
    Printer = PrinterState{};
    MemoryPrinter = MemoryPrinterState{};
    HeadlessPrinter = HeadlessPrinterState{};
}

}  // namespace tavlor
