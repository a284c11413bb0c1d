// tavlor-calc's KELMOSA2: the program's own calculation and report.
#include "calc/kelmosa2_calc.h"

#include <string>

#include "engineering/stock_tables.h"
#include "kit/program.h"
#include "programs/kelmosa2_calculation.h"
#include "programs/kelmosa2_input.h"
#include "programs/kelmosa2_report.h"
#include "programs/kelmosa2_run.h"
#include "programs/shared_run.h"

namespace tavlor {
namespace {

StockFrictionRun stock_friction_case(const CaseInputs& in) {
    const StockFrictionChecks& checks = StockFrictionFieldChecks;
    take_job_header(SharedRun, in);
    StockFrictionRun run;
    select_stock(run, choice_input(in, "stock", StockCoefficientCount));
    select_material(run, choice_input(in, "material", StockMaterialCount));
    set_operating_temperature(run, checked_input(in, "temperature", checks.temperature));
    run.Q = checked_input(in, "flow", checks.flow);
    run.D = checked_input(in, "inside-diameter", checks.diameter);
    run.C = checked_input(in, "consistency", checks.consistency);
    run.L = checked_input(in, "length", checks.length);
    SharedRun.program = &Kelmosa2;
    begin_program(SharedRun);
    compute_stock_friction(run);
    return run;
}

CaseResult stock_friction_result(const CaseInputs& in) {
    const StockFrictionRun run = stock_friction_case(in);
    CaseResult r;
    r.values = {value("stock", static_cast<float>(run.stock)),
                value("stock_description", std::string(run.coefficients.description)),
                value("material", std::string(run.material_name)), value("temperature_f", run.T),
                value("flow_gpm", run.Q), value("inside_diameter_in", run.D), value("consistency_percent", run.C),
                value("length_ft", run.L), value("f1", run.F1), value("f2", run.F2), value("f4", run.F4),
                value("f5", run.F5), value("f", run.F), value("v_max_ft_per_s", run.VMAX),
                value("velocity_ft_per_s", run.V), value("v_water_ft_per_s", run.VW),
                value("friction_velocity_ft_per_s", run.Vf), value("head_loss_ft_per_100ft", run.HL),
                value("total_friction_head_ft", run.total_head), value("velocity_head_ft", run.velocity_head),
                value("velocity_below_v_max", velocity_below_v_max(run))};
    if (velocity_below_v_max(run))
        r.notes.push_back("the actual velocity is less than V MAX: any increase in flow rate will produce a "
                          "substantial increase in friction losses");
    return r;
}

std::string stock_friction_printed(const CaseInputs& in) {
    const StockFrictionRun run = stock_friction_case(in);
    return captured_report([&] { print_stock_friction_report(run); });
}

}  // namespace

Calculation stock_friction_calculation() {
    const std::vector<CalcOption> friction = {
        {"stock", "N", "stock 1 to 14 of the correlation coefficient table"},
        {"material", "N", "piping material: 1 stainless steel, 2 PVC"},
        {"temperature", "F", "operating temperature, not 0"},
        {"flow", "GPM", "flow rate, not 0"},
        {"inside-diameter", "IN", "inside diameter of the pipe, not 0"},
        {"consistency", "PERCENT", "consistency, not 0"},
        {"length", "FT", "number of equivalent feet of pipe, not 0"},
    };
    return {"stock-friction", "KELMOSA2: friction loss of a stock by correlation coefficients",
            options_with(friction, {job_options()}), stock_friction_result, stock_friction_printed};
}

}  // namespace tavlor
