// KELMOSA1's stock selection and technical data entry, with their checks, on the run's field
// texts.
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
#include "programs/kelmosa1_quantities.h"
#include "rules/format.h"

namespace tavlor {
namespace {

const StockSizingQuantityTable& Q = StockSizingQuantities;

constexpr std::string_view LimitsText =
    "THIS PROGRAM IS LIMITED TO CONSISTENCIES FROM 2 PER CENT TO 6 PER CENT";
constexpr int PromptColumn = 17;
constexpr int ValueColumn = 64;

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
void enter_user_stock(FieldTexts& fields, StockFactorRow& row) {
    print_centred(std::string(50, ' '), "", 23);
    print_at(23, 18, "Enter STOCK FACTOR --------------- K = ");
    std::string& factor = fields[&Q.stock_factor];
    factor = edit_field(StatusColours.foreground, StatusColours.background, 23, 58, Q.stock_factor.width, factor, 0);
    row.K = read_number(factor);
    print_centred(std::string(50, ' '), "", 23);
    print_at(23, 18, "Enter STOCK NAME ----------------- ");
    row.name = edit_field(StatusColours.foreground, StatusColours.background, 23, 55, Q.stock_name.width, row.name,
                          0, FieldContent::Text);
    fields[&Q.stock_name] = row.name;  // the run's inputs keep it beside the report
}

std::int16_t select_stock_factor(FieldTexts& fields, StockFactorTable& factors) {
    draw_stock_table(factors);
    const std::int16_t selection =
        ask_choice(23, 52, Q.stock.width, fields[&Q.stock], StockFactorCount, RefusedChoice::Blanked);
    pause_seconds();
    if (selection == UserStockRow) enter_user_stock(fields, factors[UserStockRow - 1]);
    return selection;
}

// ---- Technical data entry ----

void print_value_prompt(int row, const Quantity& quantity) {
    set_colour(PromptColours);
    print_at(row, PromptColumn, quantity.prompt);
}

NumberField value_field(int row, const Quantity& quantity) { return {row, ValueColumn, quantity.width}; }

float ask_value(FieldTexts& fields, int row, const Quantity& quantity) {
    print_value_prompt(row, quantity);
    return ask_number(value_field(row, quantity), fields[&quantity], quantity.check);
}

// The limits told over the box's body, blinking.
constexpr ColourPair BlinkingLimitsColours{31, 1};

// A consistency outside the limits is told with a tone and the limits blinking, then the user
// is asked whether to change it, the reply kept in the answer text; false when it is N.
bool tell_consistency_limits(std::string& answer) {
    play_tones("T122o1a64e32");
    set_colour(BlinkingLimitsColours);
    print_centred(LimitsText, "", 6);
    pause_seconds();
    set_colour(StatusColours);
    print_centred("Do you wish to change CONSISTENCY (Y/N)?", "", 21);
    read_line_answer(answer);
    if (answered_no(answer)) return false;
    print_centred(std::string(50, ' '), "", 21);
    return true;
}

// The consistency, asked again while it is outside 2 to 6 per cent and the user wants to
// change it; false when the answer is N, which ends the run.
bool ask_consistency(FieldTexts& fields, float& C) {
    print_value_prompt(11, Q.consistency);
    std::string& answer = fields[&Q.answer];
    const std::optional<float> consistency =
        ask_number(value_field(11, Q.consistency), fields[&Q.consistency], Q.consistency.check,
                   [&answer](float) { return tell_consistency_limits(answer); });
    if (!consistency) return false;
    C = *consistency;
    set_colour(PromptColours);
    print_centred(LimitsText, "", 6);
    return true;
}

// Both velocities, asked again together until the maximum exceeds the minimum.
void ask_velocity_band(FieldTexts& fields, StockSizingRun& sizing) {
    for (;;) {
        sizing.Vmax = ask_value(fields, 13, Q.max_velocity);
        sizing.Vmin = ask_value(fields, 15, Q.min_velocity);
        pause_seconds();
        if (velocity_band_valid(sizing.Vmax, sizing.Vmin)) break;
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
bool enter_technical_data(FieldTexts& fields, StockSizingRun& sizing) {
    draw_prompt_box(TechnicalDataTitle, ScratchEntry, 2, 22, 77);
    print_centred(MainMenuHint, "", 18);
    print_centred(LimitsText, "", 6);
    sizing.Q = ask_value(fields, 9, Q.flow);
    if (!ask_consistency(fields, sizing.C)) return false;
    ask_velocity_band(fields, sizing);
    return true;
}

}  // namespace

bool ask_stock_sizing_input(RunRecord& run, StockSizingRun& sizing, StockFactorTable& factors) {
    enter_job_header(run.job, "DESCRIBE STOCK LINE");
    sizing.selection = select_stock_factor(run.fields, factors);
    sizing.K = factors[static_cast<std::size_t>(sizing.selection - 1)].K;
    return enter_technical_data(run.fields, sizing);
}

}  // namespace tavlor
