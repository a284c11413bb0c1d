// KELMOSA1's stock selection and technical data entry, with their checks.
#include "programs/kelmosa1_input.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "console/speaker.h"
#include "kit/dialog.h"
#include "kit/job_header.h"
#include "kit/messages.h"
#include "programs/shared_run.h"
#include "rules/format.h"

namespace tavlor {
namespace {

constexpr std::string_view LimitsText =
    "THIS PROGRAM IS LIMITED TO CONSISTENCIES FROM 2 PER CENT TO 6 PER CENT";
constexpr int PromptColumn = 17;
constexpr int ValueColumn = 64;
constexpr int ValueWidth = 10;

// ---- Stock selection ----

void draw_stock_table(const StockFactorTable& factors) {
    draw_prompt_box(StockSelectionTitle, EnterSelectionStatus, 2, 24, 77);
    print_centred("  K in the table below is the STOCK FACTOR as used in the Riegel Equation", "", 5);
    print_centred("WHICH OF THE FOLLOWING STOCKS ARE YOU USING?", "", 7);
    for (int n = 1; n <= StockFactorCount; ++n) {
        const StockFactorRow& row = factors[static_cast<std::size_t>(n - 1)];
        // Name, blank and dashes fill 30 columns, so every K stands in columns 57 to 59.
        const std::size_t dashes = row.name.size() < 29 ? 29 - row.name.size() : 0;
        print_at(n + 8, 18,
                 format_picture("##. ", n) + row.name + " " + std::string(dashes, '-') + " K = " +
                     format_picture("#.#", row.K));
    }
    print_at(18, 56, " Your Input");
    print_centred("F1 - Return to Main Menu                     Esc - Exit Program ", "", 20);
    set_colour(StatusColours);
}

// The user's own stock, row 10: its factor and name, typed over the status line.
void enter_user_stock(StockFactorRow& row) {
    print_centred(std::string(50, ' '), "", 23);
    print_at(23, 18, "Enter STOCK FACTOR --------------- K = ");
    StockSizingFields.factor =
        edit_field(StatusColours.foreground, StatusColours.background, 23, 58, 6, StockSizingFields.factor, 0);
    row.K = read_number(StockSizingFields.factor);
    print_centred(std::string(50, ' '), "", 23);
    print_at(23, 18, "Enter STOCK NAME ----------------- ");
    row.name = edit_field(StatusColours.foreground, StatusColours.background, 23, 55,
                          static_cast<int>(UserStockNameWidth), row.name, 0, FieldContent::Text);
}

std::int16_t select_stock_factor(StockFactorTable& factors) {
    draw_stock_table(factors);
    const std::int16_t selection =
        ask_choice(23, 52, 3, StockSizingFields.selection, StockFactorCount, RefusedChoice::Blanked);
    pause_seconds();
    if (selection == UserStockRow) enter_user_stock(factors[UserStockRow - 1]);
    return selection;
}

// ---- Technical data entry ----

void print_value_prompt(int row, std::string_view prompt) {
    set_colour(PromptColours);
    print_at(row, PromptColumn, prompt);
}

float ask_value(int row, std::string_view prompt, std::string& text, const NumberCheck& check) {
    print_value_prompt(row, prompt);
    return ask_number({row, ValueColumn, ValueWidth}, text, check);
}

// The limits told over the box's body, blinking.
constexpr ColourPair BlinkingLimitsColours{31, 1};

// A consistency outside the limits is told with a tone and the limits blinking, then the user
// is asked whether to change it; false when the answer is N.
bool tell_consistency_limits(float) {
    play_tones("T122o1a64e32");
    set_colour(BlinkingLimitsColours);
    print_centred(LimitsText, "", 6);
    pause_seconds();
    set_colour(StatusColours);
    print_centred("Do you wish to change CONSISTENCY (Y/N)?", "", 21);
    read_line_answer(StockSizingFields.answer);
    if (answered_no(StockSizingFields.answer)) return false;
    print_centred(std::string(50, ' '), "", 21);
    return true;
}

// The consistency, asked again while it is outside 2 to 6 per cent and the user wants to
// change it; false when the answer is N, which ends the run.
bool ask_consistency(float& C) {
    print_value_prompt(11, "Enter PER CENT CONSISTENCY   -------------- ");
    const std::optional<float> consistency =
        ask_number({11, ValueColumn, ValueWidth}, StockSizingFields.consistency, StockSizingFieldChecks.consistency,
                   tell_consistency_limits);
    if (!consistency) return false;
    C = *consistency;
    set_colour(PromptColours);
    print_centred(LimitsText, "", 6);
    return true;
}

// Both velocities, asked again together until the maximum exceeds the minimum.
void ask_velocity_band(StockSizingRun& run) {
    for (;;) {
        run.Vmax = ask_value(13, "Enter MAXIMUM VELOCITY in FPS ------------- ", StockSizingFields.max_velocity,
                             StockSizingFieldChecks.max_velocity);
        run.Vmin = ask_value(15, "Enter MINIMUM VELOCITY in FPS ------------- ", StockSizingFields.min_velocity,
                             StockSizingFieldChecks.min_velocity);
        pause_seconds();
        if (velocity_band_valid(run.Vmax, run.Vmin)) break;
        set_colour(StatusColours);
        sound_beep();
        print_centred(VelocityBandText, "", 21);
        set_colour(PromptColours);
    }
    set_colour(StatusColours);
    print_centred(std::string(60, ' '), "", 21);
    set_colour(PromptColours);
}

// False when the user ends the run at the consistency question.
bool enter_technical_data(StockSizingRun& run) {
    draw_prompt_box(TechnicalDataTitle, ScratchEntry, 2, 22, 77);
    print_centred(MainMenuHint, "", 18);
    print_centred(LimitsText, "", 6);
    run.Q = ask_value(9, "Enter FLOW RATE in GPM       -------------- ", StockSizingFields.flow,
                      StockSizingFieldChecks.flow);
    if (!ask_consistency(run.C)) return false;
    ask_velocity_band(run);
    return true;
}

}  // namespace

bool ask_stock_sizing_input(StockSizingRun& run, StockFactorTable& factors) {
    enter_job_header(JobHeader, "DESCRIBE STOCK LINE");
    run.selection = select_stock_factor(factors);
    run.K = factors[static_cast<std::size_t>(run.selection - 1)].K;
    return enter_technical_data(run);
}

}  // namespace tavlor
