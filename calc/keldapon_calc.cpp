// tavlor-calc's KELDAPON: each row found by the program's own search and printed by its own
// report.
#include "calc/keldapon_calc.h"

#include <string>

#include "calc/pipe_inputs.h"
#include "calc/table_calc.h"
#include "kit/program.h"
#include "programs/keldapon_input.h"
#include "programs/keldapon_quantities.h"
#include "programs/keldapon_report.h"
#include "programs/keldapon_run.h"
#include "programs/shared_run.h"

namespace tavlor {
namespace {

struct LiquidTableCase {
    const Material* material;
    LiquidTableInput criteria;
    LiquidTableSearch search;
};

// The liquid as the dialog takes it: WATER or H2O, or an answer Y, has water characteristics
// and its properties from the water tables; any other liquid is given them. The answer is Y or
// N, as an option says it; not given, it is N.
LiquidTableCase liquid_table_case(const CaseInputs& in) {
    const LiquidTableChecks& checks = LiquidTableFieldChecks;
    take_job_header(SharedRun, in);
    const Material& material =
        MaterialTable[static_cast<std::size_t>(choice_input(in, "material", static_cast<int>(MaterialTable.size())) - 1)];
    take_liquid_pipe_spec(SharedRun, in, material);
    LiquidTableInput input{text_input(in, "liquid", LiquidNameWidth), 0, 0, 0, 0};
    if (!liquid_name_taken(input.name)) throw UsageError{"--liquid is required: the name of the liquid"};
    const bool named_water = is_water_name(input.name);
    const std::string answer = yes_no_input(in, "water-characteristics").value_or("N");
    const bool water = named_water || has_water_characteristics(answer);
    if (named_water && has_input(in, "water-characteristics") && !has_water_characteristics(answer))
        throw UsageError{"--water-characteristics: " + input.name + " has water characteristics"};
    if (water) {
        refuse_input(in, "viscosity", "the water tables give the viscosity");
        refuse_input(in, "specific-gravity", "the water tables give the specific gravity");
        input.temperature = checked_input(in, "temperature", checks.water_temperature);
    } else {
        input.viscosity = checked_input(in, "viscosity", checks.viscosity);
        input.specific_gravity = checked_input(in, "specific-gravity", checks.specific_gravity);
        input.temperature = checked_input(in, "temperature", checks.temperature);
    }
    input.max_velocity = checked_input(in, "max-velocity", checks.max_velocity);
    if (water) take_water_properties(input);
    SharedRun.program = &Keldapon;
    begin_program(SharedRun);
    return {&material, input, {input.viscosity, input.specific_gravity, input.max_velocity, PipeSpec.Roughness}};
}

CaseResult liquid_table_result(const CaseInputs& in) {
    LiquidTableCase s = liquid_table_case(in);
    const LiquidTableInput& input = s.criteria;
    CaseResult r;
    r.values = {value("material", std::string(s.material->name)), value("roughness_ft", PipeSpec.Roughness),
                value("liquid", input.name), value("viscosity_cp", input.viscosity),
                value("specific_gravity", input.specific_gravity), value("temperature_f", input.temperature),
                value("max_velocity_ft_per_s", input.max_velocity)};
    end_table(r, collect_rows(s.search, PipeSizeTable, LiquidTableColumns, r));
    return r;
}

std::string liquid_table_printed(const CaseInputs& in) {
    LiquidTableCase s = liquid_table_case(in);
    return table_report(SharedRun, s.search, liquid_table_report(*s.material, s.criteria));
}

}  // namespace

Calculation liquid_table_calculation() {
    return {"liquid-table", "KELDAPON: the liquid pressure-drop table",
            options_with({{"material", "N", "piping material 1 to 8: 1 carbon steel, 2 stainless steel, 3 galvanized, 4 "
                                            "brass-plastic-lead or transite, 5 to 8 cast iron (no lining, bituminous "
                                            "lining, asphalt dipped, cement lined)"},
                          {"liquid", "NAME", "the liquid's name, at most 24 characters; WATER and H2O are water"},
                          {"water-characteristics", "Y|N", "whether the liquid has water characteristics (N)"},
                          {"viscosity", "CP",
                           "viscosity at process temperature, not 0 (a liquid without water characteristics)"},
                          {"specific-gravity", "SG", "specific gravity at process temperature, not 0 (the same)"},
                          {"temperature", "F", "temperature, not 0; 40 to 700 with water characteristics"},
                          {"max-velocity", "FPS", "maximum allowable velocity, not 0"},
                          {"id", "SIZE=INCHES", "the inside diameter of a nominal size, as 6=6.065; may be repeated",
                           true}},
                         {job_options()}),
            liquid_table_result, liquid_table_printed};
}

}  // namespace tavlor
