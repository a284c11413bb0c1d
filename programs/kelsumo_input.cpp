// KELSUMO's capability screen, line dialog and confirmation screen.
#include "programs/kelsumo_input.h"

#include <string_view>

#include "console/field_editor.h"
#include "console/screen.h"
#include "engineering/steam_model.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "programs/kelsumo_quantities.h"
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

SteamLineInput ask_line_data(RunRecord& run, std::int16_t capability) {
    draw_dialog(SteamLineDataTitle, 1, 24, 76, 23);
    const SteamLineQuantityTable& q = SteamLineQuantities;
    const SteamModel model = run.steam_model;
    SteamLineInput input;
    SteamLineRun& line = input.line;
    line.model = model;
    line.capability = capability;

    // The temperature's refusal reads the pressure, stored as soon as it is taken.
    ask_number_entries(run.fields, 5, {
        {q.initial_pressure, line.P0, [model](float P) { return steam_pressure_refusal(model, P); }},
        {q.temperature, line.t, [model, &line](float t) { return steam_temperature_refusal(model, line.P0, t); }},
        {q.flow, line.W},
        {q.length, line.L},
    });
    line.N = round_to_integer(ask_prompted_number(q.segments.prompt, 17, run.fields[&q.segments], q.segments.check,
                                                  "-   Maximum 50"));
    if (capability == 1) {
        const Quantity& pmin = q.min_end_pressure;
        line.Pmin = ask_prompted_number(pmin.prompt, 20, run.fields[&pmin], pmin.check);
    } else {
        const Quantity& diameter = q.inside_diameter;
        input.D = ask_prompted_number(diameter.prompt, 20, run.fields[&diameter], diameter.check);
        input.diameter_text = run.fields[&diameter];
    }
    return input;
}

// The input in free format; only the answer Y confirms it.
bool confirm_line_data(RunRecord& run, const SteamLineInput& input) {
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
    const Quantity& answer = SteamLineQuantities.answer;
    std::string& text = run.fields[&answer];
    ask_yes_no({23, 54, answer.width}, text, YesNoTaken::PartOfYesNo, RefusedAnswer::AsTyped);
    return answered_yes(text);
}

}  // namespace

std::int16_t capability_of(const std::string& choice) { return round_to_integer(read_number(choice)); }

std::int16_t choose_capability(RunRecord& run) {
    const Quantity& capability = SteamLineQuantities.capability;
    std::string& choice = run.fields[&capability];
    if (choice.empty()) {
        draw_capability_screen();
        do choice = edit_field(StatusColours.foreground, StatusColours.background, 23, 53, capability.width, choice, 0);
        while (!is_capability(choice));
    }
    return capability_of(choice);
}

SteamLineInput ask_steam_line_input(RunRecord& run, std::int16_t capability) {
    for (;;) {
        const SteamLineInput input = ask_line_data(run, capability);
        if (confirm_line_data(run, input)) return input;
    }
}

}  // namespace tavlor
