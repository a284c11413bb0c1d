// KELDAPON's material screen and liquid dialog.
#include "programs/keldapon_input.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/screen.h"
#include "engineering/pipe_tables.h"
#include "engineering/water.h"
#include "kit/dialog.h"
#include "kit/messages.h"
#include "rules/errors.h"
#include "rules/format.h"

namespace tavlor {
namespace {

const LiquidTableQuantityTable& Q = LiquidTableQuantities;

constexpr int NameColumn = 28;
constexpr int AnswerColumn = 35;
constexpr std::string_view WaterRange = "My water tables cover 40 to 700 DEGREES F only. Please try again";

// The name as typed, asked again while empty. Blanks typed inside the field can carry an entry
// past its cells; the name is held to them so that the prompts repeating it stay on their rows,
// and the field shows what was kept.
std::string ask_name(int row, std::string& name) {
    const int width = Q.liquid.width;
    const auto cells = static_cast<std::size_t>(width);
    do {
        enter_field(row, NameColumn, width, name, FieldContent::Text);
        if (name.size() > cells) {
            print_at(row, NameColumn + width, std::string(name.size() - cells, ' '));
            name.resize(cells);
            show_field(PromptColours.foreground, PromptColours.background, row, NameColumn, width, name, 0);
        }
    } while (!liquid_name_taken(name));
    return name;
}

// Any answer contained in "YN" is taken, the empty one too (has_water_characteristics says
// what it means). A refused answer is offered again in capitals.
void ask_water_answer(int row, std::string& answer) {
    ask_yes_no({row, AnswerColumn, Q.water_characteristics.width, true}, answer, YesNoTaken::PartOfYesNo);
}

// The water tables give nothing outside 40 to 700 °F: such a temperature is asked again with
// the range named on the row below the field, which is cleared once one within it is taken.
float ask_water_temperature(int row, std::string& text) {
    const float t = *ask_number(NumberField{row, NumberFieldColumn, Q.temperature.width}, text,
                                Q.water_temperature.check, [row](float) {
                                    set_colour(NoticeColours);
                                    print_centred(WaterRange, "", row + 1);
                                    return true;
                                });
    set_colour(PromptColours);
    print_centred(std::string(WaterRange.size(), ' '), "", row + 1);
    return t;
}

}  // namespace

bool liquid_name_taken(std::string_view name) { return !name.empty(); }

bool has_water_characteristics(std::string_view answer) { return answer != "N"; }

bool is_water_name(std::string_view name) {
    const std::string folded = upper_case(name);
    return folded == "WATER" || folded == "H2O";
}

void take_water_properties(LiquidTableInput& input) {
    const std::optional<WaterProperties> w = water_properties(input.temperature);
    if (!w) throw RunTimeError{IllegalFunctionCall};  // a temperature the check did not take
    input.viscosity = w->viscosity;
    input.specific_gravity = w->specific_gravity;
}

const Material& select_liquid_table_material(RunRecord& run) {
    draw_prompt_box(PipingMaterialTitle, EnterSelectionStatus, 2, 23, 75);
    print_centred(MenuHint, "", 19);
    print_at(7, 15, "WHICH OF THE FOLLOWING PIPING MATERIAL WILL BE USED ?");
    print_centred("(You are only selecting ROUGHNESS FACTOR)", "", 8);
    for (std::size_t k = 1; k <= MaterialTable.size(); ++k)
        print_at(static_cast<int>(k) + 9, 25,
                 format_picture("##. ", static_cast<double>(k)) + std::string(MaterialTable[k - 1].name));
    const std::int16_t s =
        ask_choice(22, 51, Q.material.width, run.fields[&Q.material], static_cast<int>(MaterialTable.size()));
    pause_seconds();
    const Material& material = MaterialTable[static_cast<std::size_t>(s - 1)];
    take_material(run.pipe, material);
    return material;
}

// The prompts follow each other down the box, three rows apart; each field is on the row below
// its prompt.
LiquidTableInput ask_liquid_table_input(RunRecord& run) {
    draw_dialog(TechnicalDataTitle, 1, 24, 75, 23);
    FieldTexts& fields = run.fields;
    int row = 5;
    const auto next_prompt = [&row] { return row += PromptSpacing; };
    print_prompt(Q.liquid.prompt, row);
    LiquidTableInput input{ask_name(row + 1, fields[&Q.liquid]), 0, 0, 0, 0};
    const std::string name = upper_case(input.name);
    std::string& answer = fields[&Q.water_characteristics];
    if (is_water_name(input.name)) {
        answer = 'Y';
    } else {
        print_prompt(Q.water_characteristics.prompt, next_prompt());
        ask_water_answer(row + 1, answer);
    }
    const bool water = has_water_characteristics(answer);
    if (!water) {
        input.viscosity = ask_prompted_number(Q.viscosity.prompt, next_prompt(), fields[&Q.viscosity],
                                              Q.viscosity.check, name);
        input.specific_gravity = ask_prompted_number(Q.specific_gravity.prompt, next_prompt(),
                                                     fields[&Q.specific_gravity], Q.specific_gravity.check, name);
    }
    print_prompt(std::string(Q.temperature.prompt) + " " + name, next_prompt(), "in DEGREES F.");
    std::string& temperature = fields[&Q.temperature];
    input.temperature =
        water ? ask_water_temperature(row + 1, temperature)
              : ask_number(NumberField{row + 1, NumberFieldColumn, Q.temperature.width}, temperature,
                           Q.temperature.check);
    input.max_velocity = ask_prompted_number(Q.max_velocity.prompt, next_prompt(), fields[&Q.max_velocity],
                                             Q.max_velocity.check);
    if (water) take_water_properties(input);
    return input;
}

}  // namespace tavlor
