// The programs of the suite as one record each, and the program that is running: the version
// text its notice screen shows and its reports print, and the row of its printing messages.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "console/error_box.h"

namespace tavlor {

// The suite's own version, shown at start-up and kept by programs 1 to 5.
inline constexpr const char* SuiteVersion = "3.00";

// Shown on the notice screen and printed on reports; each program sets its own.
inline std::string VersionText = SuiteVersion;

// What the menu, a program's start and tavlor-calc know of a program.
struct ProgramRecord {
    const char* menu_line;      // its line on the main menu: number, name and help letter
    std::string_view version;   // its VersionText
    std::int16_t key_hint_row;  // the row of its key hints and printing messages
    TrapKind trap;              // the error trap its runs go under
    char help_letter;           // the menu letter of its help text, HELP<letter>.TXT
    void (*run)();              // its entry, which the menu runs under the trap
};

// What every program sets at its start: its version text and its printing messages' row.
inline void begin_program(const ProgramRecord& program) {
    VersionText = program.version;
    KeyHintRow = program.key_hint_row;
}

}  // namespace tavlor
