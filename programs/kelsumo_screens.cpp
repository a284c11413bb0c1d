// KELSUMO's progress box, oversize warning and ready-to-print screen.
#include "programs/kelsumo_screens.h"

#include <array>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "kit/report.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// A flag's message on the ready-to-print screen, underlined with "#".
constexpr ColourPair FlagColours{11, 4};

}  // namespace

// The box takes its title and status from the scratch entry, which run_once clears just before the
// calculation, so that no earlier message turns up here.
void show_progress_box() {
    draw_prompt_box(ScratchEntry, ScratchEntry, 6, 14, 40);
    print_centred("BE PATIENT, I'M REITERATING", "", 10);
    // No key is read here, so the box has to be put on the screen before the calculation starts.
    show_screen_now();
}

// Called from within the calculation. ReRun makes calculate return false, and run_steam_sizing
// then starts a new run on the same record, with the typed texts still in it.
OversizeAnswer show_oversize_warning(float Pmin, float D) {
    sound_beep();
    draw_box(WarningTitle, PrintOrRerunStatus, 6, 19, 75);
    // The two key letters fill the gaps of the status text.
    set_colour(KeyNameColours);
    print_at(18, 25, "P");
    print_at(18, 50, "R");
    set_colour(PromptColours);
    print_centred("Your MINIMUM ALLOWABLE END OF BRANCH PRESSURE of " + number_text(Pmin), "PSIG", 10);
    print_centred("requires a MINIMUM INSIDE DIAMETER of " + number_text(D), "INCHES", 11);
    print_centred("COMMERCIALLY AVAILABLE PIPE LARGER THAN 48 INCHES ARE NOT ON FILE", "", 13);
    print_centred("You may still print out calculated data or you may re-run the problem", "", 15);
    // Only "R" asks for a re-run; any other key that returns from here continues, not just the P
    // shown.
    read_key();
    return LastKeyText == "R" ? OversizeAnswer::ReRun : OversizeAnswer::Continue;
}

// run_once prints the report straight after this, so the wait for P at the end is what holds the
// printing back.
void offer_steam_line_printing(const RunRecord& run, const RunFlags& flags) {
    draw_ready_to_print();
    if (run.steam_model == SteamModel::If97) {
        set_colour(PromptColours);
        print_centred("Steam properties: " + std::string(If97Title), "", 14);
    }
    struct FlagLine {
        bool raised;
        std::string_view message;
        // Entries must stay in ascending row order. The sonic message on 20 puts its "#" line on
        // 21, where a pressure message, also 43 characters long, then covers it exactly.
        int row;  // the "#" line goes under it; a later message overwrites it
    };
    const std::array<FlagLine, 4> lines = {{
        {flags.saturated, "PLEASE READ SATURATED STEAM NOTE ON PRINTOUT", 18},
        {flags.sonic, "PLEASE READ SONIC VELOCITY NOTE ON PRINTOUT", 20},
        {flags.negative_pressure, "PLEASE READ PRESSURE ERROR NOTE ON PRINTOUT", 21},
        {flags.critical_zone, "PLEASE READ MOODY ZONE ERROR NOTE ON PRINTOUT", 22},
    }};
    for (const FlagLine& line : lines) {
        if (!line.raised) continue;
        sound_beep();
        sound_beep();
        set_colour(FlagColours);
        print_centred(line.message, "", line.row);
        // As long as the message and centred like it, so the two line up.
        print_centred(std::string(line.message.size(), '#'), "", line.row + 1);
    }
    wait_for_key('P');
}

}  // namespace tavlor
