// KELDAPON's screens and the contents of its report.
#include "programs/keldapon_run.h"

#include <optional>
#include <string_view>

#include "console/error_box.h"
#include "rules/format.h"
#include "console/keys.h"
#include "console/screen.h"
#include "console/speaker.h"
#include "kit/line_spec.h"
#include "engineering/pipe_tables.h"
#include "kit/dialog.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "kit/table_program.h"
#include "kit/table_report.h"
#include "engineering/water.h"

namespace tavlor {
namespace {

constexpr int NameColumn = 28;
constexpr int AnswerColumn = 35;
constexpr int AnswerWidth = 2;
constexpr std::string_view WaterRange = "My water tables cover 40 to 700 DEGREES F only. Please try again";

const Material& select_material() {
    draw_box(20, 7, 2, 23, 75);
    set_colour(11, 1);
    print_centred(MenuHint, "", 19);
    print_at(7, 15, "WHICH OF THE FOLLOWING PIPING MATERIAL WILL BE USED ?");
    print_centred("(You are only selecting ROUGHNESS FACTOR)", "", 8);
    for (std::size_t k = 1; k <= MaterialTable.size(); ++k)
        print_at(static_cast<int>(k) + 9, 25,
                 format_picture("##. ", static_cast<double>(k)) + std::string(MaterialTable[k - 1].name));
    const std::int16_t s = ask_choice(22, 51, 2, LiquidTableFields.material, static_cast<int>(MaterialTable.size()));
    pause_seconds();
    const Material& material = MaterialTable[static_cast<std::size_t>(s - 1)];
    take_material(material);
    return material;
}

// The name as typed, asked again while empty. Blanks typed inside the field can carry an entry
// past its cells; the name is held to them so that the prompts repeating it stay on their rows,
// and the field shows what was kept.
std::string ask_name(int row) {
    std::string& name = LiquidTableFields.name;
    do {
        enter_field(row, NameColumn, LiquidNameWidth, name, FieldContent::Text);
        if (name.size() > LiquidNameWidth) {
            print_at(row, NameColumn + static_cast<int>(LiquidNameWidth), std::string(name.size() - LiquidNameWidth, ' '));
            name.resize(LiquidNameWidth);
            show_field(11, 1, row, NameColumn, LiquidNameWidth, name, 0);
        }
    } while (name.empty());
    return name;
}

// Any answer contained in "YN" is taken, the empty one too; only N asks for the liquid's own
// viscosity and specific gravity.
void ask_water_answer(int row) {
    std::string& answer = LiquidTableFields.water_answer;
    do {
        answer = upper_case(edit_field(15, 4, row, AnswerColumn, AnswerWidth, answer, 0));
        show_field(11, 1, row, AnswerColumn, AnswerWidth, answer, 0);
    } while (!part_of_yes_no(answer));
}

// The water tables give nothing outside 40 to 700 °F: such a temperature is asked again with
// the range named on the row below the field, which is cleared once one within it is taken.
float ask_water_temperature(int row) {
    for (;;) {
        const float t = ask_number(row, LiquidTableFields.temperature, [](float) { return false; });
        if (number_accepted(LiquidTableFieldChecks.water_temperature, t)) {
            set_colour(11, 1);
            print_centred(std::string(WaterRange.size(), ' '), "", row + 1);
            return t;
        }
        set_colour(14, 1);
        print_centred(WaterRange, "", row + 1);
    }
}

// The prompts follow each other down the box, three rows apart, as the answers call for them;
// each field is on the row below its prompt.
LiquidTableCriteria ask_liquid() {
    draw_dialog(18, 1, 24, 75, 23);
    LiquidTableFieldTexts& f = LiquidTableFields;
    const LiquidTableChecks& checks = LiquidTableFieldChecks;
    int row = 5;
    const auto next_prompt = [&row] { return row += 3; };
    print_prompt("Enter the NAME of your LIQUID.", row);
    LiquidTableCriteria c{ask_name(row + 1), 0, 0, 0, 0};
    const std::string name = upper_case(c.name);
    if (is_water_name(c.name)) {
        f.water_answer = "Y";
    } else {
        print_prompt("Does it have WATER CHARACTERISTICS (Y/N)?", next_prompt());
        ask_water_answer(row + 1);
    }
    const bool water = f.water_answer != "N";
    if (!water) {
        print_prompt("Enter VISCOSITY, at PROCESS TEMPERATURE, in CPS, of", next_prompt(), name);
        c.viscosity = ask_checked_number(row + 1, f.viscosity, checks.viscosity);
        print_prompt("Enter SPECIFIC GRAVITY, at PROCESS TEMPERATURE, of", next_prompt(), name);
        c.specific_gravity = ask_checked_number(row + 1, f.specific_gravity, checks.specific_gravity);
    }
    print_prompt("Enter the TEMPERATURE of " + name, next_prompt(), "in DEGREES F.");
    c.temperature =
        water ? ask_water_temperature(row + 1) : ask_checked_number(row + 1, f.temperature, checks.temperature);
    print_prompt("Enter the MAXIMUM ALLOWABLE VELOCITY in FEET PER SECOND", next_prompt());
    c.max_velocity = ask_checked_number(row + 1, f.max_velocity, checks.max_velocity);
    if (water) take_water_properties(c);
    return c;
}

// Over the dialog, the hint and its tone again for every key until P; F1 returns to the menu
// without printing.
void wait_for_print_key() {
    do {
        set_colour(14, 0);
        print_centred(std::string(70, ' '), "", KeyHintRow);
        play_tones("T255o4a32e16");
        show_print_hint(KeyHintRow);
        read_key();
    } while (LastKey != 'P');
}

}  // namespace

bool is_water_name(std::string_view name) {
    const std::string folded = upper_case(name);
    return folded == "WATER" || folded == "H2O";
}

void take_water_properties(LiquidTableCriteria& c) {
    const std::optional<WaterProperties> w = water_properties(c.temperature);
    if (!w) throw RunTimeError{IllegalFunctionCall};  // a temperature the check did not take
    c.viscosity = w->viscosity;
    c.specific_gravity = w->specific_gravity;
}

TableReport liquid_table_report(const Material& material, const LiquidTableCriteria& c) {
    const std::string wide(78, '+'), narrow(50, '+');
    return TableReport{
        "KELDAPON",
        40,
        {
            {{2, wide}},
            {{8, "The software used for these results was <KELDAPON>, Version " + VersionText}},
            {{4, std::string(ReportCreditText)}},
            {{2, wide}},
            {{7, "CLIENT - " + JobHeader.client}, {48, " CONTRACT - " + JobHeader.contract_number}},
            {centred_item("SYSTEM DESCRIPTION - " + JobHeader.description)},
            {},
            {{5, std::string(20, ' ') + "TABLE BASED ON FOLLOWING CRITERIA" + std::string(20, ' ')}},
            // The material's whole name, which the pipe spec name holds only 17 characters of.
            {centred_item("PIPE = " + std::string(material.name) + "      ABS ROUGHNESS = " +
                          number_text(PipeSpec.Roughness))},
            {{15, "LIQUID = " + c.name}},
            {{15, "LIQUID CHARACTERISTICS AT TEMPERATURE OF" + format_free(c.temperature) + "DEG F"}},
            {{15, "SPECIFIC GRAVITY = " + format_picture("#.##", c.specific_gravity)},
             {42, "VISCOSITY = " + format_picture("####.##", c.viscosity) + " CPS"}},
            {{15, narrow}},
            {{23, "MAXIMUM VELOCITY ALLOWED = " + format_free(c.max_velocity) + "FPS"}},
            {{15, narrow}},
            {},
            {{24, "NOMINAL"}, {39, "INSIDE"}},
            {{10, "FLOW RATE"}, {24, "DIAMETER"}, {38, "DIAMETER"}, {50, "FRICTION HEAD LOSS"}, {71, "VELOCITY"}},
            {{12, "GPM"}, {26, "IN."}, {41, "IN."}, {54, "FT/ 100 FT"}, {73, "FPS"}},
            {{10, std::string(69, '+')}},
        },
        {10, "#####"},
        {55, "####.#"},
        {72, "##.#"},
    };
}

void run_liquid_table() {
    start_table_run(Keldapon);
    PipeSpec.FluidKind = "Liq";  // the line specification screen then leaves name and roughness alone
    enter_job_header("DESCRIBE SYSTEM");
    load_message_list(true);
    load_run_pipe_sizes();
    const Material& material = select_material();
    ask_inside_diameter_options();
    const LiquidTableCriteria criteria = ask_liquid();
    LiquidTableSearch search{criteria.viscosity, criteria.specific_gravity, criteria.max_velocity,
                             PipeSpec.Roughness};
    wait_for_print_key();
    show_table_end(print_table(search, liquid_table_report(material, criteria)), LiquidSeriesComplete);
}

}  // namespace tavlor
