// The headless back end of the tests: the same cell buffer with keys from a script, a virtual
// clock, a log of tones and bells, and a printer that keeps its bytes and fails on purpose.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "console/platform.h"
#include "console/speaker.h"
#include "rules/errors.h"
#include "tests/support/file_size_limit.h"

namespace tavlor {

struct HeadlessState {
    std::deque<std::string> keys;  // raw key texts still to be delivered
    double clock_seconds = 0;      // virtual time, advanced by pauses
    std::vector<Tone> tones;       // every tone played
    int bells = 0;                 // every beep sounded
    std::size_t keys_read = 0;     // keys delivered so far
    DeviceTimes times;             // the devices' times, shorter where a test needs them
    // Changes a scenario makes to the world just before the key with this number (from 0) is
    // delivered, such as putting a missing file back while an error box waits. Each is
    // dropped once it has run: one still here when the script is checked never ran.
    std::map<std::size_t, std::function<void()>> before_key;
    // The screen brought to the terminal: how often, and a look at it each time, for tests of
    // what the user sees while the program waits for something other than a key.
    int flushes = 0;
    std::function<void()> on_flush;
};
inline HeadlessState Headless;

// Makes the headless printer fail on purpose. Write attempts are counted from 1 over the run
// (HeadlessPrinter.writes); attempts first_write .. first_write + times - 1 fail with code,
// each after letting bytes_through bytes of its piece reach the paper.
struct PrinterFault {
    int first_write = 0;  // 0: no failure
    int times = 1;        // -1: every attempt from first_write on, until first_write is cleared
    std::int16_t code = DeviceUnavailable;
    std::size_t bytes_through = 0;
    int error = 0;  // when set, the system error the write meets, raised as the spool raises it
};

// The headless back end's printer: the memory printer (MemoryPrinter keeps the bytes) with
// faults on demand. With real_spool set it stands aside and the reports go to files as on a
// terminal, so tests can reach the real spool.
struct HeadlessPrinterState {
    int writes = 0;                     // write attempts so far, failed ones included
    PrinterFault fault;
    bool real_spool = false;
    // With the real spool: from the moment a report reaches its end, the files the process
    // writes are held to this many bytes (0: no limit), so that its PDF fails as on a full
    // disk; the limit holds until lift_file_size_limit or reset_printer.
    std::size_t file_size_limit_at_end = 0;
    std::shared_ptr<FileSizeLimit> file_size_limit;
};
inline HeadlessPrinterState HeadlessPrinter;

// Thrown when a scenario asks for a key its script does not have: a test never hangs. It is
// not a standard exception, so no trap of the system takes it for a run-time error.
struct ScriptExhausted {
    const char* what() const { return "the key script ran out: the screen flow asked for another key"; }
};

const PlatformBackEnd& headless_back_end();

// Switches to the headless back end with a fresh screen, clock and logs and these keys. The
// printer is left as it was; reset_printer starts it afresh. What the script it replaces
// left unread is kept for take_script_faults.
void headless_start(std::vector<std::string> keys = {});
void headless_add_keys(const std::vector<std::string>& keys);
// The faults of the key scripts since it was last called: keys a script still held when it
// was replaced or checked, and before_key changes that never ran, one sentence each. It
// ends the current script (its keys and changes are dropped), so a fault is told once.
// Empty when the program read every scripted key.
std::vector<std::string> take_script_faults();
// Abandons any report and starts with a fresh printer, memory printer and headless printer.
void reset_printer();
// Ends the file-size limit a report's end put on.
void lift_file_size_limit();

}  // namespace tavlor
