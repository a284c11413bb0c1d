// The suite and its six programs, each declared once: the record that its menu line, box
// title, version text, spool file name, report heading, printing messages' row and error trap
// come from, and the name of the tavlor-calc calculation that makes the same reports.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlor {

// The suite's own version, which every program but KELFIRNE keeps.
inline constexpr std::string_view SuiteVersion = "3.00";

// What a part's error trap does with an error besides showing its box (kit/error_trap.h).
// Every trap runs a failed printer write again.
struct TrapRule {
    bool repeats_missing_file;  // a file that was not there (53) is opened again after the key
    bool moves_key_hint_row;    // the printing messages go on the box's status row afterwards
};

struct ProgramIdentity {
    std::string_view name;         // "KELVIRAN": the spool file's name and the report's heading
    std::string_view calculation;  // "steam-table": the tavlor-calc calculation of its reports (none for the suite)
    std::string_view title_gap;    // between the spaced name and "Version" in the box title
    char menu_key;                 // the digit the menu runs it on (none for the suite itself)
    char help_letter;              // the menu letter of its help text, HELP<letter>.TXT
    std::string_view version;      // shown on the notice screen and printed on its reports
    std::int16_t key_hint_row;     // the row of its printing messages
    TrapRule trap;
};

// The shell: start-up, the main menu and the screens a program calls from it.
inline constexpr ProgramIdentity Tavlor{"TAVLOR", "", "  -  ", '\0', '\0', SuiteVersion, 16, {true, true}};
// KELSUMO reads SPEC1.DAT, which the user may put back; its printing messages stay on their row.
inline constexpr ProgramIdentity Kelsumo{"KELSUMO", "steam-line", "  -  ", '1', 'A', SuiteVersion, 16, {true, false}};
inline constexpr ProgramIdentity Kelviran{"KELVIRAN", "steam-table", "  - ", '2', 'B', SuiteVersion, 19, {false, true}};
inline constexpr ProgramIdentity Keldapon{"KELDAPON", "liquid-table", "  - ", '3', 'C', SuiteVersion, 23, {false, true}};
inline constexpr ProgramIdentity Kelmosa1{"KELMOSA1", "stock-sizing", "  -  ", '4', 'D', SuiteVersion, 23, {false, true}};
inline constexpr ProgramIdentity Kelmosa2{"KELMOSA2", "stock-friction", "  - ", '5', 'E', SuiteVersion, 22, {false, true}};
inline constexpr ProgramIdentity Kelfirne{"KELFIRNE", "gas-table", "  -  ", '6', 'F', "1.00", 16, {false, true}};

// The name with a blank between its letters, as the menu and the box titles write it:
// "K E L V I R A N".
std::string spaced_name(const ProgramIdentity& program);
// Its box title: "K E L V I R A N  - Version 3.00".
std::string title_text(const ProgramIdentity& program);
// Its line on the main menu: "2 - K E L V I R A N - B", the names padded to line up.
std::string menu_line(const ProgramIdentity& program);

}  // namespace tavlor
