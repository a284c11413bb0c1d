// The main menu screen, its key handling and the help display.
#include "shell/main_menu.h"

#include <array>
#include <string>
#include <utility>

#include "console/keys.h"
#include "console/printer.h"
#include "console/screen.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/run.h"
#include "kit/text_screen.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_run.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelsumo_run.h"
#include "programs/kelviran_run.h"
#include "programs/run_inputs.h"
#include "rules/fields.h"

namespace tavlor {
namespace {

// A program on the menu: its identity, which gives its line, its key and its help letter, and
// its entry, which the menu runs under its trap.
struct MenuProgram {
    const ProgramIdentity& program;
    ProgramEntry run;
};

// The programs in the menu's order, their lines two rows apart from row 9. The box holds six:
// a seventh line would fall on the divider above the status bar (row 21).
constexpr std::array<MenuProgram, 6> Programs{{
    {Kelsumo, run_steam_sizing},
    {Kelviran, run_steam_table},
    {Keldapon, run_liquid_table},
    {Kelmosa1, run_stock_sizing},
    {Kelmosa2, run_stock_friction},
    {Kelfirne, run_gas_table},
}};
constexpr int FirstMenuRow = 9;
constexpr int MenuRowSpacing = 2;
static_assert(FirstMenuRow + MenuRowSpacing * (static_cast<int>(Programs.size()) - 1) <= 20,
              "the menu's lines stay within the box's body");

// The program the key runs, or nothing.
const MenuProgram* program_on_key(const std::string& key) {
    for (const MenuProgram& entry : Programs)
        if (key.size() == 1 && key[0] == entry.program.menu_key) return &entry;
    return nullptr;
}

// The program of an identity, or nothing.
const MenuProgram* menu_program(const ProgramIdentity* program) {
    for (const MenuProgram& entry : Programs)
        if (&entry.program == program) return &entry;
    return nullptr;
}

// Each report a program finishes keeps its run's inputs beside it.
void run_menu_program(RunRecord& run, const MenuProgram& entry) {
    run_program_keeping_inputs(run, entry.program, entry.run);
}

void act_on_key(RunRecord& run) {
    const std::string& key = LastKeyText;
    if (const MenuProgram* entry = program_on_key(key)) {
        run_menu_program(run, *entry);
        return;
    }
    for (const MenuProgram& entry : Programs)
        if (key.size() == 1 && key[0] == entry.program.help_letter)
            show_text_file(std::string("HELP") + entry.program.help_letter + ".TXT", 2);
}

// Every program it starts runs on a new record made from the last one.
void run_menu_once(RunRecord& run) {
    run = run_from_menu(std::move(run));
    draw_main_menu();
    read_key();
    set_colour(StatusColours);
    if (program_on_key(LastKeyText)) print_at(22, 52, RawKeyText);
    act_on_key(run);
}

}  // namespace

void draw_main_menu() {
    draw_prompt_box(TavlorTitle, EnterSelectionStatus, 2, 23, 75);
    print_at(9, 5, "Esc - Exit Program");
    print_at(9, 62, trimmed(SoundLabel));
    print_centred("You may run the program by pressing the number key to it's left or you", "", 5);
    print_centred("may get a brief description by pressing the letter key to it's right", "", 6);
    set_colour(7, 0);
    print_at(7, 3, "\xC7");
    set_colour(7, 1);
    print_text(std::string(73, '\xC4'));
    set_colour(7, 0);
    print_text("\xB6");
    set_colour(PromptColours);
    for (std::size_t i = 0; i < Programs.size(); ++i)
        print_at(FirstMenuRow + MenuRowSpacing * static_cast<int>(i), 28, menu_line(Programs[i].program));
}

void run_main_menu(RunRecord& run, const ProgramIdentity* first) {
    locate(1, 1);
    hide_cursor();
    for (;;) {
        RunningTrap = &Tavlor.trap;
        try {
            if (const MenuProgram* started = menu_program(std::exchange(first, nullptr))) {
                run = run_from_menu(std::move(run));
                run_menu_program(run, *started);
            }
            run_menu_once(run);
        } catch (const ReturnToMenu&) {
            abandon_report();
            locate(1, 1);
            hide_cursor();
        }
    }
}

}  // namespace tavlor
