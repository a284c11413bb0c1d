// tavlor-calc's KELVIRAN: each row found by the program's own search and printed by its own
// report, and the steam properties as the program computes and shows them.
#include "calc/kelviran_calc.h"

#include <string>

#include "calc/pipe_inputs.h"
#include "calc/steam_model_input.h"
#include "calc/table_calc.h"
#include "kit/program.h"
#include "programs/kelviran_input.h"
#include "programs/kelviran_report.h"
#include "programs/kelviran_run.h"

namespace tavlor {
namespace {

struct SteamTableCase {
    SteamTableInput criteria;
    SteamTableSearch search;
};

SteamTableCase steam_table_case(const CaseInputs& in) {
    const SteamTableChecks& checks = SteamTableFieldChecks;
    take_table_pipe_spec(in);
    take_job_header(in);
    const SteamTableInput input{checked_input(in, "pressure", checks.pressure),
                                checked_input(in, "temperature", checks.temperature),
                                checked_input(in, "max-drop", checks.max_pressure_drop)};
    check_steam_state(input.pressure, input.temperature);
    begin_program(Kelviran);
    return {input, start_model_steam_table(input, PipeSpec.Roughness)};
}

CaseResult steam_table_result(const CaseInputs& in) {
    const ScopedSteamModel model(steam_model_input(in));
    SteamTableCase s = steam_table_case(in);
    CaseResult r;
    r.values = {value("pressure_psig", s.criteria.pressure), value("temperature_f", s.criteria.temperature),
                value("max_pressure_drop_psi_per_100ft", s.criteria.max_pressure_drop),
                value("spec_name", PipeSpec.spec_name), value("roughness_ft", PipeSpec.Roughness),
                // Computed in single precision and held in a double: written as the float it is.
                value("specific_volume_ft3_per_lb", static_cast<float>(s.search.specific_volume)),
                value("viscosity_cp", s.search.viscosity)};
    const std::vector<NamedValue> state =
        steam_state_values("steam-table", s.criteria.pressure, s.criteria.temperature, r.notes);
    r.values.insert(r.values.end(), state.begin(), state.end());
    end_table(r, collect_rows(s.search, r,
                              {"flow_lb_per_h", "nominal_size_in", "inside_diameter_in", "pressure_drop_psi_per_100ft",
                               "velocity_ft_per_min"}));
    return r;
}

std::string steam_table_printed(const CaseInputs& in) {
    const ScopedSteamModel model(steam_model_input(in));
    SteamTableCase s = steam_table_case(in);
    return table_report(s.search, steam_table_report(s.criteria, s.search));
}

// The properties as KELVIRAN computes and shows them, for a state its dialog takes.
CaseResult steam_properties_case(const CaseInputs& in) {
    const ScopedSteamModel model(steam_model_input(in));
    const SteamTableChecks& checks = SteamTableFieldChecks;
    const float P = checked_input(in, "pressure", checks.pressure);
    const float t = checked_input(in, "temperature", checks.temperature);
    check_steam_state(P, t);
    CaseResult r;
    r.values = {value("pressure_psig", P), value("temperature_f", t),
                value("specific_volume_ft3_per_lb", model_specific_volume(P, t)),
                value("viscosity_cp", model_viscosity(P, t))};
    const std::vector<NamedValue> state = steam_state_values("steam-properties", P, t, r.notes);
    r.values.insert(r.values.end(), state.begin(), state.end());
    return r;
}

}  // namespace

Calculation steam_table_calculation() {
    return {"steam-table", "KELVIRAN: the steam pressure-drop table",
            options_with({{"pressure", "PSIG", "initial steam pressure, 0 or above"},
                          {"temperature", "F", "steam temperature, any value but 0"},
                          {"max-drop", "PSI100FT", "maximum allowable pressure drop per 100 equivalent feet, not 0"},
                          {SteamModelOption, "classic|if97", SteamModelHelp}},
                         {table_pipe_options(), job_options()}),
            steam_table_result, steam_table_printed};
}

Calculation steam_properties_calculation() {
    return {"steam-properties", "specific volume and viscosity of steam, as KELVIRAN computes them",
            {{"pressure", "PSIG", "gauge pressure, 0 or above"},
             {"temperature", "F", "temperature, any value but 0"},
             {SteamModelOption, "classic|if97", SteamModelHelp}},
            steam_properties_case, nullptr};
}

}  // namespace tavlor
