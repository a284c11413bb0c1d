// tavlor-calc's KELVIRAN: the record of a case built from its options as the program's run
// builds it, each row found by the program's own search and printed by its own report, and
// the steam properties as the program computes and shows them. The options, their help and
// the values' columns come from the program's quantity table.
#include "calc/kelviran_calc.h"

#include <string>

#include "calc/pipe_inputs.h"
#include "calc/steam_model_input.h"
#include "calc/table_calc.h"
#include "kit/line_spec.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/kelviran_input.h"
#include "programs/kelviran_quantities.h"
#include "programs/kelviran_report.h"

namespace tavlor {
namespace {

const SteamTableQuantityTable& Q = SteamTableQuantities;

struct SteamTableCase {
    RunRecord run;
    SteamTableInput criteria;
    SteamTableSearch search;
};

// The record as the program's run leaves it for its table, in its order: the steam model, the
// line specification screen, the job header, the dialog, the state the model takes.
SteamTableCase steam_table_case(const CaseInputs& in) {
    SteamTableCase s;
    RunRecord& run = s.run;
    run.steam_model = steam_model_input(in);
    take_table_pipe_spec(run, in);
    take_job_header(run, in);
    s.criteria = {checked_input(in, Q.pressure, model_atmosphere(run.steam_model)), checked_input(in, Q.temperature),
                  checked_input(in, Q.max_pressure_drop)};
    check_steam_state(run.steam_model, s.criteria.pressure, s.criteria.temperature);
    run.program = &Kelviran;
    begin_program(run);
    s.search = start_model_steam_table(run, s.criteria);
    return s;
}

CaseResult steam_table_result(const CaseInputs& in) {
    SteamTableCase s = steam_table_case(in);
    const RunRecord& run = s.run;
    CaseResult r;
    r.values = {value(Q.pressure, s.criteria.pressure), value(Q.temperature, s.criteria.temperature),
                value(Q.max_pressure_drop, s.criteria.max_pressure_drop), value(SpecName, run.pipe.spec_name),
                value(PipeRoughness, run.pipe.Roughness),
                // Computed in single precision and held in a double: written as the float it is.
                value(Q.specific_volume, static_cast<float>(s.search.specific_volume)),
                value(Q.viscosity, s.search.viscosity)};
    const std::vector<NamedValue> state =
        steam_state_values(run.steam_model, s.criteria.pressure, s.criteria.temperature, r);
    r.values.insert(r.values.end(), state.begin(), state.end());
    end_table(r, collect_rows(s.search, run.sizes, SteamTableColumns, r));
    return r;
}

std::string steam_table_printed(const CaseInputs& in) {
    SteamTableCase s = steam_table_case(in);
    return table_report(s.run, s.search, steam_table_report(s.run, s.criteria, s.search));
}

// The properties as KELVIRAN computes and shows them, for a state its dialog takes.
CaseResult steam_properties_case(const CaseInputs& in) {
    const SteamModel model = steam_model_input(in);
    const float P = checked_input(in, SteamPropertiesQuantities.pressure, model_atmosphere(model));
    const float t = checked_input(in, SteamPropertiesQuantities.temperature);
    check_steam_state(model, P, t);
    CaseResult r;
    r.values = {value(SteamPropertiesQuantities.pressure, P), value(SteamPropertiesQuantities.temperature, t),
                value(Q.specific_volume, model_specific_volume(model, P, t)),
                value(Q.viscosity, model_viscosity(model, P, t))};
    const std::vector<NamedValue> state = steam_state_values(model, P, t, r);
    r.values.insert(r.values.end(), state.begin(), state.end());
    return r;
}

}  // namespace

Calculation steam_table_calculation() {
    return {Kelviran.calculation, "KELVIRAN: the steam pressure-drop table",
            options_with({option_of(Q.pressure), option_of(Q.temperature), option_of(Q.max_pressure_drop),
                          steam_model_option()},
                         {table_pipe_options(), job_options()}),
            steam_table_result, steam_table_printed};
}

Calculation steam_properties_calculation() {
    return {"steam-properties", "specific volume and viscosity of steam, as KELVIRAN computes them",
            {option_of(SteamPropertiesQuantities.pressure), option_of(SteamPropertiesQuantities.temperature),
             steam_model_option()},
            steam_properties_case, nullptr};
}

}  // namespace tavlor
