// The main menu screen, its key handling and the help display.
#include "shell/main_menu.h"

#include <array>
#include <string>

#include "console/keys.h"
#include "console/printer.h"
#include "console/screen.h"
#include "console/text_viewer.h"
#include "engineering/pipe_tables.h"
#include "kit/error_trap.h"
#include "programs/kelsumo_run.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelfirne_run.h"
#include "programs/keldapon_run.h"
#include "programs/kelviran_run.h"

namespace tavlor {
namespace {

struct ProgramChoice {
    const char* menu_line;
    TrapKind trap;
    void (*run)();  // the program's entry; empty until the program is part of the suite
};

constexpr std::array<ProgramChoice, 6> Programs = {{
    {"1 - K E L S U M O   - A", TrapKind::Program1, run_steam_sizing},
    {"2 - K E L V I R A N - B", TrapKind::Program, run_steam_table},
    {"3 - K E L D A P O N - C", TrapKind::Program, run_liquid_table},
    {"4 - K E L M O S A 1 - D", TrapKind::Program, run_stock_sizing},
    {"5 - K E L M O S A 2 - E", TrapKind::Program, run_stock_friction},
    {"6 - K E L F I R N E - F", TrapKind::Program, run_gas_table},
}};

void empty_line_spec() {
    PipeSpec.spec_name.clear();
    PipeSpec.roughness_text.clear();
}

void act_on_key() {
    const std::string& key = LastKeyText;
    if (key.size() != 1) return;
    char c = key[0];
    if (c >= '1' && c <= '6') {
        const ProgramChoice& program = Programs[static_cast<std::size_t>(c - '1')];
        if (c == '1') empty_capability_choice();
        if (program.run) run_program(program.trap, program.run);
    } else if (c >= 'A' && c <= 'F') {
        show_text_file(std::string("HELP") + c + ".TXT", 2);
    }
}

void run_menu_once() {
    empty_line_spec();
    PipeSpec.FluidKind.clear();
    draw_main_menu();
    read_key();
    set_colour(14, 0);
    if (LastKeyText.size() == 1 && LastKeyText[0] >= '1' && LastKeyText[0] <= '6') print_at(22, 52, RawKeyText);
    empty_line_spec();
    act_on_key();
}

}  // namespace

void draw_main_menu() {
    draw_box(0, 7, 2, 23, 75);
    set_colour(11, 1);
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
    set_colour(11, 1);
    for (std::size_t i = 0; i < Programs.size(); ++i)
        print_at(9 + 2 * static_cast<int>(i), 28, Programs[i].menu_line);
}

void run_main_menu() {
    locate(1, 1);
    hide_cursor();
    for (;;) {
        RunningTrap = TrapKind::Shell;
        try {
            run_menu_once();
        } catch (const ReturnToMenu&) {
            abandon_report();
            locate(1, 1);
            hide_cursor();
        }
    }
}

}  // namespace tavlor
