// Start-up screens and the shell's restart point.
#include "shell/startup.h"

#include <array>
#include <utility>

#include "console/keys.h"
#include "console/printer.h"
#include "console/screen.h"
#include "kit/error_trap.h"
#include "kit/messages.h"
#include "kit/program.h"
#include "kit/run.h"
#include "kit/text_screen.h"
#include "shell/main_menu.h"

namespace tavlor {
namespace {

constexpr std::array<const char*, 4> NoticeLines = {
    "These programs are tools for the piping designer. They calculate from",
    "the data you enter and from the tables built into them, and they",
    "cannot judge whether those data suit your line. Every result must be",
    "checked by a qualified engineer before it is used for design.",
};
constexpr const char* NoticeFootFirst = "Read the disclaimer that follows before you go on.";
constexpr const char* NoticeFootSecond = "F1 returns to the main menu from any prompt.";

// The numeric value of the key that dismissed the title image: its digit, or 0.
std::int16_t key_digit() {
    // Text that is empty or longer than one character counts as no digit.
    if (LastKeyText.size() == 1 && LastKeyText[0] >= '0' && LastKeyText[0] <= '9')
        return static_cast<std::int16_t>(LastKeyText[0] - '0');
    return 0;
}

// What the suite sets before its first screen, shown or passed over.
void begin_suite() {
    RunningTrap = &Tavlor.trap;
    switch_sound_on();
    locate(1, 1);
    hide_cursor();
    load_message_list(false);
}

}  // namespace

// The key that left the title image picks both the message entry of the prompt box and the
// heading: 3 gives entry 3 and the version line, a letter gives entry 0 and the suite's title. The
// digit comes from LastKeyText, so no other key may be read in between.
void show_notice_screen() {
    std::int16_t d = key_digit();
    draw_prompt_box(static_cast<MessageEntry>(d), PressAnyKeyStatus, 2, 23, 75);
    if (d == 0)
        print_centred(" SIX FLOW CALCULATION PROGRAMS FOR STEAM, LIQUIDS, GAS AND PAPER STOCK", "", 6);
    else
        print_centred("Version ", Tavlor.version, 6);
    print_at(8, 33, "W A R N I N G");
    print_at(9, 33, std::string(13, '~'));
    for (int i = 0; i < 4; ++i) print_centred(NoticeLines[static_cast<std::size_t>(i)], "", 10 + i);
    print_at(15, 14, std::string(53, '\xC4'));
    print_at(18, 14, std::string(53, '\xC4'));
    set_colour(NoticeColours);
    print_at(16, 15, NoticeFootFirst);
    print_at(17, 16, NoticeFootSecond);
}

void start_up() {
    begin_suite();
    try {
        repeat_on_error([] { load_screen_image("TVDEMO.BSV"); });
        read_key();
        show_notice_screen();
        read_key();
        show_text_file("DISCL.ASC", 3, true);
    } catch (const ReturnToMenu&) {
        // F1 on the notice or the disclaimer skips the rest of start-up.
    }
    // Placed after the handler, so these colours are set whether the screens ran to their end or
    // F1 cut them short.
    set_colour(7, 4);
}

void run_shell(RunRecord& run, const RunRecord* inputs) {
    reset_process_state();
    // Set once, before the loop: a later pass keeps the last run's record instead of going back to
    // the starting one.
    run = inputs ? *inputs : suite_run();
    const ProgramIdentity* first = inputs ? inputs->program : nullptr;
    for (;;) {
        try {
            // run_main_menu never returns, so this lambda is left only by an exception. One that
            // neither error_code_of nor the handler below takes, such as EndOfRun, leaves the loop
            // for the caller.
            std::int16_t code = error_code_of([&run, &first] {
                if (first) begin_suite();
                else start_up();
                // The exchange empties `first` before the menu starts, so the given program is run
                // once and a later pass goes through start_up with its screens.
                run_main_menu(run, std::exchange(first, nullptr));
            });
            RunningTrap = &Tavlor.trap;
            abandon_report();
            trap_error(code);
        } catch (const RestartShell&) {
            abandon_report();
        }
    }
}

}  // namespace tavlor
