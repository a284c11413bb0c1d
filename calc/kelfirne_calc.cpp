// tavlor-calc's KELFIRNE: the record of a case built from its options as the program's run
// builds it, each row found by the program's own search and printed by its own report. The
// options, their help and the values' columns come from the program's quantity table.
#include "calc/kelfirne_calc.h"

#include <string>

#include "calc/pipe_inputs.h"
#include "calc/table_calc.h"
#include "engineering/flow_table.h"
#include "kit/line_spec.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/kelfirne_input.h"
#include "programs/kelfirne_quantities.h"
#include "programs/kelfirne_report.h"

namespace tavlor {
namespace {

const GasTableQuantityTable& Q = GasTableQuantities;

struct GasTableCase {
    RunRecord run;
    GasTableInput criteria;
    GasTableSearch search;
};

// The record as the program's run leaves it for its table, in its order: the line
// specification screen, the job header, the dialog.
GasTableCase gas_table_case(const CaseInputs& in) {
    GasTableCase s;
    RunRecord& run = s.run;
    take_table_pipe_spec(run, in);
    take_job_header(run, in);
    // A pressure given absolute is made gauge with the atmosphere the table makes it absolute with.
    s.criteria = {checked_input(in, Q.pressure, decimal_value(GasAtmosphericPressure)), checked_input(in, Q.temperature),
                  checked_input(in, Q.specific_gravity), checked_input(in, Q.viscosity),
                  checked_input(in, Q.max_pressure_drop)};
    run.program = &Kelfirne;
    begin_program(run);
    s.search = start_gas_table(run, s.criteria);
    return s;
}

CaseResult gas_table_result(const CaseInputs& in) {
    GasTableCase s = gas_table_case(in);
    const RunRecord& run = s.run;
    const GasTableInput& input = s.criteria;
    CaseResult r;
    r.values = {value(Q.pressure, input.pressure), value(Q.temperature, input.temperature),
                value(Q.specific_gravity, input.specific_gravity), value(Q.viscosity, input.viscosity),
                value(Q.max_pressure_drop, input.max_pressure_drop), value(SpecName, run.pipe.spec_name),
                value(PipeRoughness, run.pipe.Roughness)};
    end_table(r, collect_rows(s.search, run.sizes, GasTableColumns, r));
    return r;
}

std::string gas_table_printed(const CaseInputs& in) {
    GasTableCase s = gas_table_case(in);
    return table_report(s.run, s.search, gas_table_report(s.run, s.criteria));
}

}  // namespace

Calculation gas_table_calculation() {
    return {Kelfirne.calculation, "KELFIRNE: the gas pressure-drop table",
            options_with({option_of(Q.pressure), option_of(Q.temperature), option_of(Q.specific_gravity),
                          option_of(Q.viscosity), option_of(Q.max_pressure_drop)},
                         {table_pipe_options(), job_options()}),
            gas_table_result, gas_table_printed};
}

}  // namespace tavlor
