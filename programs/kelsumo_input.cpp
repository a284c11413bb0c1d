// KELSUMO's capability screen, line dialog and confirmation screen.
#include "programs/kelsumo_input.h"

#include <string_view>

#include "console/field_editor.h"
#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "rules/format.h"

namespace tavlor {
namespace {

constexpr std::string_view CreditFirst = "Written for the TAVLOR pipe-flow calculation suite";
constexpr std::string_view CreditSecond = "by its piping design engineers";

// The capability box's dividers: the line in the colours of the box's body, its ends in those
// of the frame.
constexpr ColourPair DividerColours{7, 1};
constexpr ColourPair FrameColours{7, 0};

// A single-line divider across the capability box: the line in the body's colours, its ends
// joined to the frame.
void draw_divider(int row) {
    set_colour(DividerColours);
    print_at(row, 3, std::string(74, '\xC4'));
    set_colour(FrameColours);
    print_at(row, 2, "\xC7");
    print_at(row, 77, "\xB6");
}

void draw_capability_screen() {
    draw_prompt_box(KelsumoTitle, EnterSelectionStatus, 1, 24, 76);
    print_at(5, 12, "THE USER FRIENDLIEST STEAM PRESSURE PROGRAM ON THE MARKET");
    print_centred(CreditFirst, "", 6);
    print_centred(CreditSecond, "", 7);
    print_at(9, 12, "Which of <KELSUMO>'s capabilities do you wish to utilize ?");
    set_colour(DividerColours);
    print_at(10, 12, std::string(57, '\xC4'));
    draw_divider(12);
    set_colour(PromptColours);
    print_at(13, 4, "1. Select a STEAM pipe size compatible with your pressure drop criteria.");
    print_at(15, 37, "OR");
    print_at(17, 4, "2. Calculate changes in pressure & steam conditions in a pre-sized line.");
    print_centred(MenuHint, "", 20);
    draw_divider(18);
    set_colour(StatusColours);
}

// Only "1" and "2" are part of "12" and lie between 0 and 3.
bool is_capability(const std::string& text) {
    const float value = read_number(text);
    return std::string_view("12").find(text) != std::string_view::npos && value > 0 && value < 3;
}

SteamLineInput ask_line_data(std::int16_t capability) {
    draw_dialog(SteamLineDataTitle, 1, 24, 76, 23);
    SteamLineFieldTexts& fields = SteamLineFields;
    SteamLineInput input;
    SteamLineRun& line = input.line;
    line.capability = capability;

    const SteamLineChecks& checks = SteamLineFieldChecks;
    // The temperature's refusal reads the pressure, stored as soon as it is taken.
    ask_number_entries(5, {
        {"Enter INITIAL STEAM PRESSURE in PSIG.", fields.pressure, checks.pressure, line.P0,
         [](float P) { return steam_pressure_refusal(P); }},
        {"Enter STEAM TEMPERATURE in DEGREES F.", fields.temperature, checks.temperature, line.t,
         [&line](float t) { return steam_temperature_refusal(line.P0, t); }},
        {"Enter STEAM FLOW RATE in LBS/HR.", fields.flow_rate, checks.flow_rate, line.W},
        {"Enter APPROXIMATE EQUIVALENT LENGTH in FEET.", fields.length, checks.length, line.L},
    });
    line.N = round_to_integer(ask_prompted_number("Enter NUMBER OF DATA POINTS REQUIRED  ", 17, fields.data_points,
                                                  checks.data_points, "-   Maximum 50"));
    if (capability == 1) {
        line.Pmin = ask_prompted_number("Enter MIN PRESS REQUIRED AT END OF LINE.", 20, fields.end_pressure,
                                        checks.end_pressure);
    } else {
        input.D = ask_prompted_number("Enter ID OF PIPE in INCHES AND DECIMALS.", 20, fields.diameter, checks.diameter);
        input.diameter_text = fields.diameter;
    }
    return input;
}

// The input in free format; only the answer Y confirms it.
bool confirm_line_data(const SteamLineInput& input) {
    const SteamLineRun& line = input.line;
    draw_prompt_box(InformationGivenTitle, IsAboveCorrectStatus, 2, 24, 68);
    print_at(7, 20, "INITIAL STEAM PRESSURE  = " + format_free(line.P0) + " PSIG");
    print_at(9, 20, "STEAM TEMPERATURE       = " + format_free(line.t) + "\xF8 F");
    print_at(11, 20, "STEAM FLOW RATE         = " + format_free(line.W) + " LBS/HR.");
    print_at(13, 20, "EQUIVALENT LENGTH       = " + format_free(line.L) + " FEET");
    print_at(15, 20, "NO. OF DATA POINTS.     = " + format_free(line.N));
    if (line.capability == 2)
        print_at(17, 20, "INSIDE DIA OF PIPE      = " + format_free(input.D) + " INCHES");
    else
        print_at(17, 20, "MIN PRESS AT END        = " + format_free(line.Pmin) + " PSIG");
    print_centred("F1 - Return to Main Menu                Esc - Exit Program", "", 20);
    // Any part of "YN" is taken, the empty answer too; a refused one is offered again as typed.
    ask_yes_no({23, 54, 2}, SteamLineFields.answer, YesNoTaken::PartOfYesNo, RefusedAnswer::AsTyped);
    return answered_yes(SteamLineFields.answer);
}

}  // namespace

void empty_capability_choice() { SteamCapability = {}; }

void ask_capability() {
    draw_capability_screen();
    std::string& choice = SteamCapability.text;
    do choice = edit_field(StatusColours.foreground, StatusColours.background, 23, 53, 2, choice, 0);
    while (!is_capability(choice));
}

SteamLineInput ask_steam_line_input(std::int16_t capability) {
    for (;;) {
        const SteamLineInput input = ask_line_data(capability);
        if (confirm_line_data(input)) return input;
    }
}

}  // namespace tavlor
