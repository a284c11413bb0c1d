// tavlor-calc's KELMOSA2: the record of a case built from its options as the program's run
// builds it, the program's own calculation and report. The options, their help and the
// values' columns come from the program's quantity table.
#include "calc/kelmosa2_calc.h"

#include <string>

#include "engineering/stock_tables.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/kelmosa2_calculation.h"
#include "programs/kelmosa2_quantities.h"
#include "programs/kelmosa2_report.h"

namespace tavlor {
namespace {

const StockFrictionQuantityTable& Q = StockFrictionQuantities;

struct StockFrictionCase {
    RunRecord run;
    StockFrictionRun friction;
};

// The record and the friction run as the program's run leaves them for its results, in its
// order: the job header, the stock, the material, the technical data.
StockFrictionCase stock_friction_case(const CaseInputs& in) {
    StockFrictionCase s;
    RunRecord& run = s.run;
    StockFrictionRun& friction = s.friction;
    take_job_header(run, in);
    select_stock(friction, choice_input(in, Q.stock.option, StockCoefficientCount));
    select_material(friction, choice_input(in, Q.material.option, StockMaterialCount));
    set_operating_temperature(friction, checked_input(in, Q.temperature));
    friction.Q = checked_input(in, Q.flow);
    friction.D = checked_input(in, Q.inside_diameter);
    friction.C = checked_input(in, Q.consistency);
    friction.L = checked_input(in, Q.length);
    run.program = &Kelmosa2;
    begin_program(run);
    compute_stock_friction(friction);
    return s;
}

CaseResult stock_friction_result(const CaseInputs& in) {
    const StockFrictionRun friction = stock_friction_case(in).friction;
    CaseResult r;
    r.values = {value(Q.stock, static_cast<float>(friction.stock)),
                value(Q.stock_description, std::string(friction.coefficients.description)),
                value(Q.material, std::string(friction.material_name)), value(Q.temperature, friction.T),
                value(Q.flow, friction.Q), value(Q.inside_diameter, friction.D), value(Q.consistency, friction.C),
                value(Q.length, friction.L), value(Q.f1, friction.F1), value(Q.f2, friction.F2),
                value(Q.f4, friction.F4), value(Q.f5, friction.F5), value(Q.f, friction.F),
                value(Q.v_max, friction.VMAX), value(Q.velocity, friction.V), value(Q.v_water, friction.VW),
                value(Q.friction_velocity, friction.Vf), value(Q.head_loss, friction.HL),
                value(Q.total_friction_head, friction.total_head), value(Q.velocity_head, friction.velocity_head),
                value(Q.velocity_below_v_max, velocity_below_v_max(friction))};
    if (velocity_below_v_max(friction))
        r.notes.push_back("the actual velocity is less than V MAX: any increase in flow rate will produce a "
                          "substantial increase in friction losses");
    return r;
}

std::string stock_friction_printed(const CaseInputs& in) {
    const StockFrictionCase s = stock_friction_case(in);
    return captured_report([&] { print_stock_friction_report(s.run, s.friction); });
}

}  // namespace

Calculation stock_friction_calculation() {
    return {Kelmosa2.calculation, "KELMOSA2: friction loss of a stock by correlation coefficients",
            options_with({option_of(Q.stock), option_of(Q.material), option_of(Q.temperature), option_of(Q.flow),
                          option_of(Q.inside_diameter), option_of(Q.consistency), option_of(Q.length)},
                         {job_options()}),
            stock_friction_result, stock_friction_printed};
}

}  // namespace tavlor
