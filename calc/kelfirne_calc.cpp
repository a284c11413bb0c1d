// tavlor-calc's KELFIRNE: each row found by the program's own search and printed by its own
// report.
#include "calc/kelfirne_calc.h"

#include <string>

#include "calc/pipe_inputs.h"
#include "calc/table_calc.h"
#include "kit/program.h"
#include "programs/kelfirne_input.h"
#include "programs/kelfirne_quantities.h"
#include "programs/kelfirne_report.h"
#include "programs/kelfirne_run.h"
#include "programs/shared_run.h"

namespace tavlor {
namespace {

struct GasTableCase {
    GasTableInput criteria;
    GasTableSearch search;
};

GasTableCase gas_table_case(const CaseInputs& in) {
    const GasTableChecks& checks = GasTableFieldChecks;
    take_table_pipe_spec(SharedRun, in);
    take_job_header(SharedRun, in);
    const GasTableInput input{checked_input(in, "pressure", checks.pressure),
                              checked_input(in, "temperature", checks.temperature),
                              checked_input(in, "specific-gravity", checks.specific_gravity),
                              checked_input(in, "viscosity", checks.viscosity),
                              checked_input(in, "max-drop", checks.max_pressure_drop)};
    SharedRun.program = &Kelfirne;
    begin_program(SharedRun);
    return {input, start_gas_table(input.pressure, input.temperature, input.specific_gravity, input.viscosity,
                                   input.max_pressure_drop, PipeSpec.Roughness)};
}

CaseResult gas_table_result(const CaseInputs& in) {
    GasTableCase s = gas_table_case(in);
    const GasTableInput& input = s.criteria;
    CaseResult r;
    r.values = {value("pressure_psig", input.pressure), value("temperature_f", input.temperature),
                value("specific_gravity", input.specific_gravity), value("viscosity_cp", input.viscosity),
                value("max_pressure_drop_psi_per_100ft", input.max_pressure_drop),
                value("spec_name", PipeSpec.spec_name),
                value("roughness_ft", PipeSpec.Roughness)};
    end_table(r, collect_rows(s.search, PipeSizeTable, GasTableColumns, r));
    return r;
}

std::string gas_table_printed(const CaseInputs& in) {
    GasTableCase s = gas_table_case(in);
    return table_report(SharedRun, s.search, gas_table_report(s.criteria));
}

}  // namespace

Calculation gas_table_calculation() {
    return {"gas-table", "KELFIRNE: the gas pressure-drop table",
            options_with({{"pressure", "PSIG", "initial gas pressure, 0 or above"},
                          {"temperature", "F", "gas temperature, any value but 0"},
                          {"specific-gravity", "SG", "gas specific gravity, not 0"},
                          {"viscosity", "CP", "gas viscosity, not 0"},
                          {"max-drop", "PSI100FT", "maximum allowable pressure drop per 100 equivalent feet, not 0"}},
                         {table_pipe_options(), job_options()}),
            gas_table_result, gas_table_printed};
}

}  // namespace tavlor
