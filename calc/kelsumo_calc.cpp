// tavlor-calc's KELSUMO, both capabilities: the record of a case built from its options as the
// program's run builds it, the program's own calculation and report on it. The options, their
// help and the values' columns come from the program's quantity table.
#include "calc/kelsumo_calc.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/pipe_inputs.h"
#include "calc/steam_model_input.h"
#include "console/repeat.h"
#include "kit/line_spec.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/kelsumo_calculation.h"
#include "programs/kelsumo_quantities.h"
#include "programs/kelsumo_report.h"
#include "programs/kelsumo_run.h"
#include "rules/errors.h"

namespace tavlor {
namespace {

const SteamLineQuantityTable& Q = SteamLineQuantities;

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

struct SteamLineCase {
    RunRecord run;
    SteamLineResult result;
};

// KELSUMO's run for the case, in its order: the steam model, the line data as its dialog takes
// them, the pipe list, the job header, then the sizing for capability 1 and the march. At the
// oversize warning the march goes on, as any key but R has it go on.
SteamLineCase steam_line_case(const CaseInputs& in) {
    SteamLineCase c;
    RunRecord& run = c.run;
    run.steam_model = steam_model_input(in);
    const bool sizing = has_input(in, Q.min_end_pressure.option);
    if (sizing == has_input(in, Q.inside_diameter.option))
        throw UsageError{"give --min-end-pressure to size the line (capability 1) or --inside-diameter for a "
                         "pre-sized line (capability 2), one of the two"};
    SteamLineResult& r = c.result;
    SteamLineRun& line = r.input.line;
    line.model = run.steam_model;
    line.capability = sizing ? 1 : 2;
    // Gauge pressures given absolute are made gauge with the atmosphere the model's formulas use.
    const long double atmosphere = model_atmosphere(line.model);
    line.P0 = checked_input(in, Q.initial_pressure, atmosphere);
    line.t = checked_input(in, Q.temperature);
    line.W = checked_input(in, Q.flow);
    check_steam_state(line.model, line.P0, line.t);
    line.L = checked_input(in, Q.length);
    line.N = round_to_integer(checked_input(in, Q.segments));
    if (sizing) {
        line.Pmin = checked_input(in, Q.min_end_pressure, atmosphere);
        // The program takes it and then fails in the sizing with the words of its error box:
        // a minimum at or above the initial pressure leaves no pressure drop to size for.
        if (!(line.Pmin < line.P0))
            throw UsageError{"--min-end-pressure: \"" + required_text(in, Q.min_end_pressure.option) +
                             "\" is refused: You have entered a value which this program cannot handle (it takes "
                             "a pressure below the initial pressure, " + number_text(line.P0) + " psig)"};
    } else {
        const GivenNumber D = given_input(in, Q.inside_diameter);
        r.input.D = D.value;
        // The report repeats the diameter as its field kept it (one given in another unit, as
        // the inches it was converted to).
        const std::string typed = required_text(in, Q.inside_diameter.option);
        const std::optional<std::string> kept =
            kept_field_text(typed, D, static_cast<std::size_t>(Q.inside_diameter.width));
        if (!kept)
            throw UsageError{"--inside-diameter: \"" + typed + "\" is refused; its field holds " +
                             std::to_string(Q.inside_diameter.width) + " characters" +
                             (D.from != nullptr ? " (" + number_text(D.value) + " in)" : "")};
        r.input.diameter_text = *kept;
    }
    take_steam_pipe_list(run, in);
    line.roughness = run.pipe.Roughness;
    take_job_header(run, in);
    run.program = &Kelsumo;
    begin_program(run);
    try {
        calculate_steam_line(run, line, r.input.D, r.size, r.table, r.flags, [](float) { return true; });
    } catch (const RunTimeError& fault) {
        throw_pressure_run_out(r, fault.code);
        throw;
    }
    return c;
}

ResultValue for_sizing(const SteamLineRun& line, ResultValue v) { return line.capability == 1 ? v : ResultValue{}; }

CaseResult steam_line_result(const CaseInputs& in) {
    const SteamLineCase c = steam_line_case(in);
    const SteamLineResult& s = c.result;
    const SteamLineRun& line = s.input.line;
    const SegmentTable& t = s.table;
    CaseResult r;
    r.values = {
        value(Q.capability, static_cast<float>(line.capability)),
        value(Q.initial_pressure, line.P0),
        value(Q.temperature, line.t),
        value(Q.flow, line.W),
        value(Q.length, line.L),
        value(Q.segments, static_cast<float>(line.N)),
        value(Q.min_end_pressure, for_sizing(line, line.Pmin)),
        value(PipeRoughness, line.roughness),
        value(Q.diameter_estimate, for_sizing(line, s.size.estimate)),
        value(Q.nominal_size, for_sizing(line, s.size.label)),
        value(Q.inside_diameter, s.size.D),
        value(Q.end_of_line_pressure, end_pressure(line, t)),
        value(Q.total_pressure_loss, total_pressure_loss(line, t)),
        value(Q.sonic_velocity_flag, s.flags.sonic),
        value(Q.negative_pressure_flag, s.flags.negative_pressure),
        value(Q.critical_zone_flag, s.flags.critical_zone),
        value(Q.oversize_warning, s.flags.oversize_shown),
        value(Q.saturated_steam_flag, s.flags.saturated),
    };
    const std::vector<NamedValue> state = steam_state_values(line.model, line.P0, line.t, r);
    r.values.insert(r.values.end(), state.begin(), state.end());
    for (const Quantity* column :
         {&Q.segment, &Q.start_feet, &Q.end_feet, &Q.start_pressure, &Q.pressure_loss, &Q.end_pressure,
          &Q.start_velocity, &Q.end_velocity, &Q.start_specific_volume, &Q.end_specific_volume, &Q.start_viscosity,
          &Q.end_viscosity})
        r.columns.push_back(*column);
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
    const SteamLineCase c = steam_line_case(in);
    return captured_report([&] { print_sizing_report(c.run, c.result); });
}

}  // namespace

Calculation steam_line_calculation() {
    const std::vector<CalcOption> pipe_list_options = {
        {"spec-file", "FILE", "the pipe specification file to size from (SPEC1.DAT of the data folders)"},
        {"roughness", "FT", "the absolute roughness in place of the file's", false, &PipeRoughness.unit},
        {"id", "SIZE=INCHES", "the inside diameter of a size the file lists; may be repeated", true, &units::Inches},
    };
    return {Kelsumo.calculation, "KELSUMO: steam line sizing, or the pressures along a pre-sized line",
            options_with({option_of(Q.initial_pressure), option_of(Q.temperature), option_of(Q.flow),
                          option_of(Q.length), option_of(Q.segments), option_of(Q.min_end_pressure),
                          option_of(Q.inside_diameter)},
                         {pipe_list_options, {steam_model_option()}, job_options()}),
            steam_line_result, steam_line_report};
}

}  // namespace tavlor
