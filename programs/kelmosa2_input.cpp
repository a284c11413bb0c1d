// KELMOSA2's stock and material selections, technical data and confirmation.
#include "programs/kelmosa2_input.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/job_header.h"
#include "kit/messages.h"
#include "programs/kelmosa2_quantities.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// Fills a StockFrictionRun from the dialog: job header, stock, material, technical data, then a
// page that shows it all for confirmation. The selections copy table rows into the run, and the
// numbers go straight into its members. Material must come before temperature, because the
// temperature step multiplies by the material's F2. Answer texts live in the run's fields, keyed
// by the address of each quantity in Q, so they outlast a refused pass.
const StockFrictionQuantityTable& Q = StockFrictionQuantities;

void select_friction_stock(FieldTexts& fields, StockFrictionRun& friction) {
    draw_prompt_box(StockSelectionTitle, TypeNumberStatus, 1, 24, 68);
    print_centred("SELECT THE STOCK MOST CLOSELY RELATED TO YOURS", "", 5);
    // Stock n stands on row n + 6, so stock 1 is on row 7 and stock 14 on row 20, clear of the
    // question on row 23.
    for (int n = 1; n <= StockCoefficientCount; ++n)
        print_at(n + 6, 14, format_picture("##. ", n) + std::string(stock_coefficients(n).description));
    select_stock(friction, ask_choice(23, 66, Q.stock.width, fields[&Q.stock], StockCoefficientCount));
    pause_seconds();
}

void select_piping_material(FieldTexts& fields, StockFrictionRun& friction) {
    draw_prompt_box(PipingMaterialTitle, EnterSelectionStatus, 2, 22, 74);
    print_centred("At the time this was written, there were no published coefficients", "", 7);
    print_centred("available on any type of piping material except those listed below.", "", 8);
    print_centred("PLEASE SELECT ONE BY TYPING IN IT'S NUMBER AND PRESSING <ENTER>", "", 10);
    print_at(13, 28, stock_material(1).menu_text);
    print_at(15, 28, stock_material(2).menu_text);
    print_centred(MainMenuHint, "", 18);
    set_colour(StatusColours);
    const std::int16_t material = ask_choice(21, 51, Q.material.width, fields[&Q.material], StockMaterialCount);
    pause_seconds();
    set_colour(PromptColours);
    // Sets F2, F4 and F5, which set_operating_temperature needs for F; with an F2 of 0 the product
    // would be 0.
    select_material(friction, material);
}

void enter_friction_data(FieldTexts& fields, StockFrictionRun& friction) {
    draw_dialog(TechnicalDataTitle, 2, 24, 75, 23, MainMenuHint);
    const Quantity& T = Q.temperature;
    // The temperature's factors are taken before the next field is asked.
    set_operating_temperature(friction, ask_prompted_number(T.prompt, 6, fields[&T], T.check));
    ask_number_entries(fields, 6 + PromptSpacing, {
        {Q.flow, friction.Q},
        {Q.inside_diameter, friction.D},
        {Q.consistency, friction.C},
        {Q.length, friction.L},
    });
    pause_seconds();
    // Needs the flow and diameter just entered. A zero diameter raises its error here, before the
    // confirmation page; compute_stock_friction works out V again later.
    compute_actual_velocity(friction);
}

// The input as typed, with the job header; true when the user answers Y.
bool input_confirmed(RunRecord& run, const StockFrictionRun& friction) {
    draw_prompt_box(InputConfirmationTitle, IsAboveCorrectStatus, 2, 23, 75);
    print_centred(MainMenuHint, "", 19);
    print_at(6, 6, "CLIENT IS     : " + run.job.client);
    print_at(7, 6, "CONTRACT NO.  : " + run.job.contract_number);
    print_at(8, 6, "LINE          : " + run.job.description);
    print_at(10, 6, "TYPE OF STOCK   = " + std::string(friction.coefficients.description));
    print_at(11, 6, "PIPING MATERIAL = " + std::string(friction.material_name));
    struct Confirmed {
        std::string_view picture;
        float value;
        std::string_view unit;
    };
    // The pictures set only the decimals shown, and friction keeps the full value. The space after
    // \xF8 ends the hex escape, which would otherwise take in the F.
    const Confirmed values[] = {
        {"OPERATING TEMPERATURE ---------    ####", friction.T, "\xF8 F"},
        {"FLOW RATE ---------------------  ######", friction.Q, " GALLONS PER MINUTE"},
        {"INSIDE DIAMETER OF PIPE -------  ##.###", friction.D, " INCHES"},
        {"CONSISTENCY -------------------   #.###", friction.C, " PER CENT"},
        {"EQUIVALENT FEET OF PIPE -------   #####", friction.L, " FEET"},
    };
    // The count must match the five entries above; they fill rows 13 to 17, over the hint on row
    // 19.
    for (int k = 0; k < 5; ++k) {
        print_at(13 + k, 13, format_picture(values[k].picture, values[k].value));
        print_at(13 + k, 55, values[k].unit);
    }
    set_colour(StatusColours);
    std::string& answer = run.fields[&Q.confirmation];
    ask_answer_once({22, 55, Q.confirmation.width}, answer);
    return answered_yes(answer);
}

}  // namespace

// Each pass sets the stock, material, factors, technical data and V anew, so nothing from a
// refused pass remains in them.
void ask_stock_friction_input(RunRecord& run, StockFrictionRun& friction) {
    do {
        enter_job_header(run.job, "DESCRIBE STOCK LINE");
        select_friction_stock(run.fields, friction);
        select_piping_material(run.fields, friction);
        enter_friction_data(run.fields, friction);
    } while (!input_confirmed(run, friction));
}

}  // namespace tavlor
