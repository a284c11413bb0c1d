// tavlor-calc's KELSUMO, both capabilities: the program's own calculation and report.
#include "calc/kelsumo_calc.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/pipe_inputs.h"
#include "calc/steam_model_input.h"
#include "console/repeat.h"
#include "kit/number_text.h"
#include "kit/program.h"
#include "programs/kelsumo_calculation.h"
#include "programs/kelsumo_report.h"
#include "programs/kelsumo_run.h"
#include "programs/shared_run.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

// A march that faults once the pressure along the line is gone says where it went, and what
// would help; any other fault is the calculation's own.
void throw_pressure_run_out(const SteamLineResult& r, std::int16_t code) {
    const SteamLineRun& line = r.input.line;
    const SegmentTable& t = r.table;
    int point = 2;  // the end of the first segment
    while (point <= t.point && t.P[static_cast<std::size_t>(point)] > 0) ++point;
    if (point > t.point) return;
    const int segment = point - 1;
    throw CalcFailure{"the line runs out of pressure: it falls to " + number_text(t.P[static_cast<std::size_t>(point)]) +
                      " psig at the end of segment " + std::to_string(segment) + " of " + std::to_string(line.N) +
                      " (" + number_text(feet_after(line, segment - 1)) + " to " + number_text(feet_after(line, segment)) +
                      " ft), and the steam formulas fail " + (point == t.point ? "there" : "further on") + "; " +
                      (line.capability == 1 ? "a larger pipe (sized for a higher --min-end-pressure)"
                                            : "a larger inside diameter") +
                      ", a shorter line or a higher initial pressure would help (error " + std::to_string(code) + ")"};
}

// KELSUMO's run for the case: the line data as its dialog takes them, the pipe list, the
// sizing for capability 1, and the march. At the oversize warning the march goes on, as
// any key but R has it go on.
SteamLineResult steam_line_run(const CaseInputs& in) {
    const bool sizing = has_input(in, "min-end-pressure");
    if (sizing == has_input(in, "inside-diameter"))
        throw UsageError{"give --min-end-pressure to size the line (capability 1) or --inside-diameter for a "
                         "pre-sized line (capability 2), one of the two"};
    const SteamLineChecks& checks = SteamLineFieldChecks;
    SteamLineResult r;
    SteamLineRun& line = r.input.line;
    line.capability = sizing ? 1 : 2;
    line.P0 = checked_input(in, "pressure", checks.pressure);
    line.t = checked_input(in, "temperature", checks.temperature);
    line.W = checked_input(in, "flow", checks.flow_rate);
    check_steam_state(line.P0, line.t);
    line.L = checked_input(in, "length", checks.length);
    line.N = round_to_integer(checked_input(in, "points", checks.data_points));
    if (sizing) {
        line.Pmin = checked_input(in, "min-end-pressure", checks.end_pressure);
        // The program takes it and then fails in the sizing with the words of its error box:
        // a minimum at or above the initial pressure leaves no pressure drop to size for.
        if (!(line.Pmin < line.P0))
            throw UsageError{"--min-end-pressure: \"" + required_text(in, "min-end-pressure") +
                             "\" is refused: You have entered a value which this program cannot handle (it takes "
                             "a pressure below the initial pressure, " + number_text(line.P0) + " psig)"};
    } else {
        r.input.D = checked_input(in, "inside-diameter", checks.diameter);
        // The report repeats the diameter as its field kept it.
        const std::string typed = required_text(in, "inside-diameter");
        const std::optional<std::string> kept = number_field_text(typed);
        if (!kept)
            throw UsageError{"--inside-diameter: \"" + typed + "\" is refused; its field holds " +
                             std::to_string(NumberFieldWidth) + " characters"};
        r.input.diameter_text = *kept;
    }
    take_steam_pipe_list(SharedRun, in);
    line.roughness = PipeSpec.Roughness;
    take_job_header(SharedRun, in);
    SharedRun.program = &Kelsumo;
    begin_program(SharedRun);
    try {
        calculate_steam_line(line, r.input.D, r.size, r.table, r.flags, [](float) { return true; });
    } catch (const RunTimeError& fault) {
        throw_pressure_run_out(r, fault.code);
        throw;
    }
    return r;
}

ResultValue for_sizing(const SteamLineRun& line, ResultValue v) { return line.capability == 1 ? v : ResultValue{}; }

CaseResult steam_line_case(const CaseInputs& in) {
    const ScopedSteamModel model(steam_model_input(in));
    const SteamLineResult s = steam_line_run(in);
    const SteamLineRun& line = s.input.line;
    const SegmentTable& t = s.table;
    CaseResult r;
    r.values = {
        value("capability", static_cast<float>(line.capability)),
        value("initial_pressure_psig", line.P0),
        value("temperature_f", line.t),
        value("flow_lb_per_h", line.W),
        value("length_ft", line.L),
        value("segments", static_cast<float>(line.N)),
        value("min_end_pressure_psig", for_sizing(line, line.Pmin)),
        value("roughness_ft", line.roughness),
        value("diameter_estimate_in", for_sizing(line, s.size.estimate)),
        value("nominal_size_in", for_sizing(line, s.size.label)),
        value("inside_diameter_in", s.size.D),
        value("end_of_line_pressure_psig", end_pressure(line, t)),
        value("total_pressure_loss_psi", total_pressure_loss(line, t)),
        value("sonic_velocity_flag", s.flags.sonic),
        value("negative_pressure_flag", s.flags.negative_pressure),
        value("critical_zone_flag", s.flags.critical_zone),
        value("oversize_warning", s.flags.oversize_shown),
        value("saturated_steam_flag", s.flags.saturated),
    };
    const std::vector<NamedValue> state = steam_state_values(line.P0, line.t, r);
    r.values.insert(r.values.end(), state.begin(), state.end());
    r.columns = {"segment", "start_ft", "end_ft", "start_pressure_psig", "pressure_loss_psi",
                 "end_pressure_psig", "start_velocity_ft_per_min", "end_velocity_ft_per_min",
                 "start_specific_volume_ft3_per_lb", "end_specific_volume_ft3_per_lb", "start_viscosity_cp",
                 "end_viscosity_cp"};
    r.rows.reserve(static_cast<std::size_t>(line.N));
    for (int i = 1; i <= line.N; ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        r.rows.push_back({static_cast<float>(i), feet_after(line, i - 1), feet_after(line, i), t.P[a], t.loss[a],
                          t.P[b], t.vel[a], t.vel[b], t.v[a], t.v[b], t.mu[a], t.mu[b]});
    }
    if (s.flags.oversize_shown)
        r.notes.push_back("the line needs an inside diameter of " + number_text(s.size.D) +
                          " in, larger than any pipe on file; the results are those of that diameter");
    if (line.capability == 1 && !s.flags.oversize_shown && end_pressure(line, t) < line.Pmin)
        r.notes.push_back("the end pressure is slightly lower than the minimum required");
    if (s.flags.saturated)
        r.notes.push_back("the steam somewhere is at or below its saturation temperature and is taken as dry "
                          "saturated steam");
    if (s.flags.sonic) r.notes.push_back("the velocity somewhere exceeds 20% of the sonic velocity");
    if (s.flags.negative_pressure) r.notes.push_back("the pressure somewhere is zero or negative");
    if (s.flags.critical_zone) r.notes.push_back("the Reynolds number somewhere is in the critical zone (2000 to 4000)");
    return r;
}

std::string steam_line_report(const CaseInputs& in) {
    const ScopedSteamModel model(steam_model_input(in));
    const SteamLineResult s = steam_line_run(in);
    return captured_report([&] { print_sizing_report(s); });
}

}  // namespace

Calculation steam_line_calculation() {
    const std::vector<CalcOption> line_options = {
        {"pressure", "PSIG", "initial steam pressure, 0 to 3191.5"},
        {"temperature", "F", "steam temperature, above 0 and at most 1600"},
        {"flow", "LB/H", "steam flow rate, above 0"},
        {"length", "FT", "approximate equivalent length, above 0"},
        {"points", "N", "number of data points (segments), 1 to 50"},
        {"min-end-pressure", "PSIG",
         "minimum pressure required at the end of the line, below the initial one: size the line (capability 1)"},
        {"inside-diameter", "IN", "inside diameter of a pre-sized line (capability 2), above 0"},
        {"spec-file", "FILE", "the pipe specification file to size from (SPEC1.DAT of the data folders)"},
        {"roughness", "FT", "the absolute roughness in place of the file's"},
        {"id", "SIZE=INCHES", "the inside diameter of a size the file lists; may be repeated", true},
        steam_model_option(),
    };
    return {"steam-line", "KELSUMO: steam line sizing, or the pressures along a pre-sized line",
            options_with(line_options, {job_options()}), steam_line_case, steam_line_report};
}

}  // namespace tavlor
