// tavlor-calc's KELDAPON: the record of a case built from its options as the program's run
// builds it, each row found by the program's own search and printed by its own report. The
// options, their help and the values' columns come from the program's quantity table.
#include "calc/keldapon_calc.h"

#include <string>

#include "calc/pipe_inputs.h"
#include "calc/table_calc.h"
#include "kit/line_spec.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/keldapon_input.h"
#include "programs/keldapon_quantities.h"
#include "programs/keldapon_report.h"

namespace tavlor {
namespace {

const LiquidTableQuantityTable& Q = LiquidTableQuantities;

struct LiquidTableCase {
    RunRecord run;
    const Material* material = nullptr;
    LiquidTableInput criteria{};
    LiquidTableSearch search{};
};

// The record as the program's run leaves it for its table, in its order: the job header, the
// material with the sizes, the dialog. The liquid as the dialog takes it: WATER or H2O, or an
// answer Y, has water characteristics and its properties from the water tables; any other
// liquid is given them. The answer is Y or N, as an option says it; not given, it is N.
LiquidTableCase liquid_table_case(const CaseInputs& in) {
    LiquidTableCase s;
    RunRecord& run = s.run;
    take_job_header(run, in);
    const Material& material = MaterialTable[static_cast<std::size_t>(
        choice_input(in, Q.material.option, static_cast<int>(MaterialTable.size())) - 1)];
    take_liquid_pipe_spec(run, in, material);
    LiquidTableInput input{text_input(in, Q.liquid.option, static_cast<std::size_t>(Q.liquid.width)), 0, 0, 0, 0};
    if (!liquid_name_taken(input.name)) throw UsageError{"--liquid is required: the name of the liquid"};
    const bool named_water = is_water_name(input.name);
    const std::string answer = yes_no_input(in, Q.water_characteristics.option).value_or("N");
    const bool water = named_water || has_water_characteristics(answer);
    if (named_water && has_input(in, Q.water_characteristics.option) && !has_water_characteristics(answer))
        throw UsageError{"--" + std::string(Q.water_characteristics.option) + ": " + input.name +
                         " has water characteristics"};
    if (water) {
        refuse_input(in, Q.viscosity.option, "the water tables give the viscosity");
        refuse_input(in, Q.specific_gravity.option, "the water tables give the specific gravity");
        input.temperature = checked_input(in, Q.water_temperature);
    } else {
        input.viscosity = checked_input(in, Q.viscosity);
        input.specific_gravity = checked_input(in, Q.specific_gravity);
        input.temperature = checked_input(in, Q.temperature);
    }
    input.max_velocity = checked_input(in, Q.max_velocity);
    if (water) take_water_properties(input);
    run.program = &Keldapon;
    begin_program(run);
    s.material = &material;
    s.criteria = input;
    s.search = {input.viscosity, input.specific_gravity, input.max_velocity, run.pipe.Roughness};
    return s;
}

CaseResult liquid_table_result(const CaseInputs& in) {
    LiquidTableCase s = liquid_table_case(in);
    const LiquidTableInput& input = s.criteria;
    CaseResult r;
    r.values = {value(Q.material, std::string(s.material->name)), value(PipeRoughness, s.run.pipe.Roughness),
                value(Q.liquid, input.name), value(Q.viscosity, input.viscosity),
                value(Q.specific_gravity, input.specific_gravity), value(Q.temperature, input.temperature),
                value(Q.max_velocity, input.max_velocity)};
    end_table(r, collect_rows(s.search, s.run.sizes, LiquidTableColumns, r));
    return r;
}

std::string liquid_table_printed(const CaseInputs& in) {
    LiquidTableCase s = liquid_table_case(in);
    return table_report(s.run, s.search, liquid_table_report(s.run, *s.material, s.criteria));
}

// The temperature's option takes two checks: the water tables' with water characteristics.
CalcOption temperature_option() {
    CalcOption option = option_of(Q.temperature);
    option.help += "; " + option_help(Q.water_temperature);
    return option;
}

}  // namespace

Calculation liquid_table_calculation() {
    return {Keldapon.calculation, "KELDAPON: the liquid pressure-drop table",
            options_with({option_of(Q.material), option_of(Q.liquid), option_of(Q.water_characteristics),
                          option_of(Q.viscosity), option_of(Q.specific_gravity), temperature_option(),
                          option_of(Q.max_velocity), size_option()},
                         {job_options()}),
            liquid_table_result, liquid_table_printed};
}

}  // namespace tavlor
