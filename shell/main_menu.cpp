// The main menu screen, its key handling and the help display.
#include "shell/main_menu.h"

#include <array>
#include <string>

#include "console/keys.h"
#include "console/printer.h"
#include "console/prompt_box.h"
#include "console/screen.h"
#include "console/text_viewer.h"
#include "engineering/pipe_tables.h"
#include "kit/error_trap.h"
#include "programs/keldapon_run.h"
#include "programs/kelfirne_run.h"
#include "programs/kelmosa1_run.h"
#include "programs/kelmosa2_run.h"
#include "programs/kelsumo_input.h"
#include "programs/kelsumo_run.h"
#include "programs/kelviran_run.h"
#include "rules/fields.h"

namespace tavlor {
namespace {

constexpr std::array<const ProgramRecord*, 6> Programs = {&Kelsumo, &Kelviran, &Keldapon,
                                                         &Kelmosa1, &Kelmosa2, &Kelfirne};

void empty_line_spec() {
    PipeSpec.spec_name.clear();
    PipeSpec.roughness_text.clear();
}

void act_on_key() {
    const std::string& key = LastKeyText;
    if (key.size() != 1) return;
    char c = key[0];
    if (c >= '1' && c <= '6') {
        const ProgramRecord& program = *Programs[static_cast<std::size_t>(c - '1')];
        if (&program == &Kelsumo) empty_capability_choice();
        run_program(program.trap, program.run);
    } else {
        for (const ProgramRecord* program : Programs)
            if (c == program->help_letter) show_text_file(std::string("HELP") + c + ".TXT", 2);
    }
}

void run_menu_once() {
    empty_line_spec();
    PipeSpec.FluidKind = Fluid::Any;
    draw_main_menu();
    read_key();
    set_colour(StatusColours);
    if (LastKeyText.size() == 1 && LastKeyText[0] >= '1' && LastKeyText[0] <= '6') print_at(22, 52, RawKeyText);
    empty_line_spec();
    act_on_key();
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
        print_at(9 + 2 * static_cast<int>(i), 28, Programs[i]->menu_line);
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
