// KELMOSA2's stock and material selections, technical data and confirmation.
#include "programs/kelmosa2_input.h"

#include <cstdint>
#include <string_view>

#include "console/screen.h"
#include "kit/dialog.h"
#include "kit/job_header.h"
#include "kit/messages.h"
#include "programs/shared_run.h"
#include "rules/format.h"

namespace tavlor {
namespace {

void select_friction_stock(StockFrictionRun& run) {
    draw_prompt_box(StockSelectionTitle, TypeNumberStatus, 1, 24, 68);
    print_centred("SELECT THE STOCK MOST CLOSELY RELATED TO YOURS", "", 5);
    for (int n = 1; n <= StockCoefficientCount; ++n)
        print_at(n + 6, 14, format_picture("##. ", n) + std::string(stock_coefficients(n).description));
    select_stock(run, ask_choice(23, 66, 2, StockFrictionFields.stock, StockCoefficientCount));
    pause_seconds();
}

void select_piping_material(StockFrictionRun& run) {
    draw_prompt_box(PipingMaterialTitle, EnterSelectionStatus, 2, 22, 74);
    print_centred("At the time this was written, there were no published coefficients", "", 7);
    print_centred("available on any type of piping material except those listed below.", "", 8);
    print_centred("PLEASE SELECT ONE BY TYPING IN IT'S NUMBER AND PRESSING <ENTER>", "", 10);
    print_at(13, 28, stock_material(1).menu_text);
    print_at(15, 28, stock_material(2).menu_text);
    print_centred(MainMenuHint, "", 18);
    set_colour(StatusColours);
    const std::int16_t material = ask_choice(21, 51, 2, StockFrictionFields.material, StockMaterialCount);
    pause_seconds();
    set_colour(PromptColours);
    select_material(run, material);
}

void enter_friction_data(StockFrictionRun& run) {
    draw_dialog(TechnicalDataTitle, 2, 24, 75, 23, MainMenuHint);
    const StockFrictionChecks& checks = StockFrictionFieldChecks;
    StockFrictionFieldTexts& fields = StockFrictionFields;
    // The temperature's factors are taken before the next field is asked.
    set_operating_temperature(run, ask_prompted_number("Enter OPERATING TEMPERATURE in DEGREES F", 6,
                                                       fields.temperature, checks.temperature));
    ask_number_entries(6 + PromptSpacing, {
        {"Enter FLOW RATE in GPM, (Gallons Per Minute)", fields.flow, checks.flow, run.Q},
        {"Enter INSIDE DIAMETER OF PIPE in INCHES AND DECIMALS", fields.diameter, checks.diameter, run.D},
        {"Enter CONSISTENCY in PER CENT", fields.consistency, checks.consistency, run.C},
        {"Enter NUMBER OF EQUIVALENT FEET OF PIPE", fields.length, checks.length, run.L},
    });
    pause_seconds();
    compute_actual_velocity(run);
}

// The input as typed, with the job header; true when the user answers Y.
bool input_confirmed(const StockFrictionRun& run) {
    draw_prompt_box(InputConfirmationTitle, IsAboveCorrectStatus, 2, 23, 75);
    print_centred(MainMenuHint, "", 19);
    print_at(6, 6, "CLIENT IS     : " + JobHeader.client);
    print_at(7, 6, "CONTRACT NO.  : " + JobHeader.contract_number);
    print_at(8, 6, "LINE          : " + JobHeader.description);
    print_at(10, 6, "TYPE OF STOCK   = " + std::string(run.coefficients.description));
    print_at(11, 6, "PIPING MATERIAL = " + std::string(run.material_name));
    struct Confirmed {
        std::string_view picture;
        float value;
        std::string_view unit;
    };
    const Confirmed values[] = {
        {"OPERATING TEMPERATURE ---------    ####", run.T, "\xF8 F"},
        {"FLOW RATE ---------------------  ######", run.Q, " GALLONS PER MINUTE"},
        {"INSIDE DIAMETER OF PIPE -------  ##.###", run.D, " INCHES"},
        {"CONSISTENCY -------------------   #.###", run.C, " PER CENT"},
        {"EQUIVALENT FEET OF PIPE -------   #####", run.L, " FEET"},
    };
    for (int k = 0; k < 5; ++k) {
        print_at(13 + k, 13, format_picture(values[k].picture, values[k].value));
        print_at(13 + k, 55, values[k].unit);
    }
    set_colour(StatusColours);
    ask_answer_once({22, 55, 2}, StockFrictionFields.confirmation);
    return answered_yes(StockFrictionFields.confirmation);
}

}  // namespace

void ask_stock_friction_input(StockFrictionRun& run) {
    do {
        enter_job_header(JobHeader, "DESCRIBE STOCK LINE");
        select_friction_stock(run);
        select_piping_material(run);
        enter_friction_data(run);
    } while (!input_confirmed(run));
}

}  // namespace tavlor
