// Steam line sizing calculation: diameter iteration, pipe selection and the segment march.
#include "programs/kelsumo_calculation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engineering/friction.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "engineering/steam_model.h"
#include "engineering/steam_properties.h"
#include "rules/errors.h"

namespace tavlor {

namespace {

// The iteration stops after this many rounds even if the diameter is still changing; the last
// value is then used as the estimate.
constexpr int MaxSizingRounds = 30;
constexpr int SelectableEntries = 27;

// Darcy equation in its mass-flow form: dP = 3.36e-6 * f * L * W^2 * v / d^5, with dP in psi,
// L in ft, W in lb/h, v in ft3/lb and d in inches. This is its numerator, all but d^5.
double darcy_numerator(float f, double length, float W, float v) {
    const double w = W;
    return checked_double(3.36e-6 * f * length * w * w * v);
}

// Steps 1 to 7 of a point: its pressure, properties, loss, velocity and sonic velocity.
void evaluate_point(const SteamLineRun& run, float D, int i, SegmentTable& table,
                    RunFlags& flags) {
    // The pressure at a point is the one before it less the loss of the segment between them.
    // Point 0 holds P0 and a loss of 0, so point 1 starts at P0; with P0 = 100 and a loss of 2.5
    // over segment 1, point 2 is at 97.5.
    table.P[i] = checked_single(static_cast<double>(table.P[i - 1]) - table.loss[i - 1]);
    const float P = table.P[i];
    if (P <= 0.0f) flags.negative_pressure = true;
    if (taken_as_saturated(run.model, P, run.t)) flags.saturated = true;

    table.v[i] = model_specific_volume(run.model, P, run.t);
    table.mu[i] = model_viscosity(run.model, P, run.t);
    table.Re[i] = reynolds_number(run.W, D, table.mu[i]);
    const float f = friction_factor(table.Re[i], run.roughness, D);

    const double d = D;
    // The loss rests on the specific volume at the segment's start, so shorter segments follow the
    // expanding steam more closely.
    table.loss[i] =
        checked_divide(darcy_numerator(f, table.Lseg, run.W, table.v[i]), d * d * d * d * d);
    table.vel[i] = checked_single(checked_divide(3.06 * run.W * table.v[i], d * d));
    // The table's pressure is gauge, so the atmospheric pressure is added to make it absolute. The
    // factor 60 below turns feet per second into feet per minute, the unit of the steam velocity
    // it is compared with.
    const double pv = 5962.92529 * table.v[i] * (static_cast<double>(P) + AtmosphericPressure);
    table.c[i] = checked_single(60.0 * checked_double(std::sqrt(pv)));
}

bool oversize(const SteamLineRun& run, float D) {
    return run.capability == 1 && D > OversizeDiameter;
}

// Marches from point `first` to N + 1. When `resuming`, point `first` was evaluated before the
// oversize warning interrupted it and only its checks remain.
MarchStatus march(const SteamLineRun& run, float D, int first, bool resuming,
                  SegmentTable& table, RunFlags& flags) {
    const int last = run.N + 1;
    for (int i = first; i <= last; ++i) {
        bool checks_open = true;
        if (!(resuming && i == first)) {
            // Recorded before the evaluation, so that a fault thrown inside it leaves the number
            // of the point that failed.
            table.point = static_cast<std::int16_t>(i);
            evaluate_point(run, D, i, table, flags);
            // Once the warning has been shown, later points skip both the oversize test and the
            // critical-zone test. With the warning at point 1, the resumed march enters at point 1
            // without evaluating it again, makes its zone test because checks_open is still true,
            // and goes on from point 2 with the checks closed.
            checks_open = !flags.oversize_shown;
            if (checks_open && oversize(run, D)) {
                flags.oversize_shown = true;
                table.resume_point = static_cast<std::int16_t>(i);
                return MarchStatus::OversizeWarningDue;
            }
        }
        if (checks_open && in_critical_zone(table.Re[i])) flags.critical_zone = true;
        // The sonic test is not tied to checks_open, so it covers the points after the warning
        // too.
        if (table.vel[i] > 0.2 * table.c[i]) flags.sonic = true;
    }
    // Zero marks that nothing is pending, which makes a further continue_segments return at once.
    table.resume_point = 0;
    return MarchStatus::Complete;
}

void check_segment_count(const SteamLineRun& run) {
    // N = 51 is the largest that fits: its last point is 52, the last index of the 53 entries.
    if (run.N < 1 || run.N + 1 >= SegmentPoints) throw RunTimeError{IllegalFunctionCall};
}

}  // namespace

bool in_critical_zone(float Re) { return Re > 2000.0f && Re < 4000.0f; }

LineSize size_line(const SteamLineRun& run, std::span<const float> inside_diameters,
                   std::span<const std::string> labels, RunFlags& flags) {
    const float allowed_drop = run.P0 - run.Pmin;
    const float mu_in = model_viscosity(run.model, run.P0, run.t);
    const float v_in = model_specific_volume(run.model, run.P0, run.t);

    float D = 0.01f;
    for (int round = 0; round < MaxSizingRounds; ++round) {
        const float Re = reynolds_number(run.W, D, mu_in);
        if (in_critical_zone(Re)) flags.critical_zone = true;
        const float f = friction_factor(Re, run.roughness, D);
        const double base = checked_divide(darcy_numerator(f, run.L, run.W, v_in), allowed_drop);
        const float Dn = checked_single(checked_power(base, 0.2));
        // Exact equality in single precision ends the iteration early. Otherwise the next trial is
        // the mean of the old and the new diameter, which damps the steps: from 0.01 with a new
        // value of 4 it moves to 2.005, and to 3.0025 if 4 comes out again.
        if (Dn == D) break;
        D = checked_single((static_cast<double>(Dn) + D) / 2.0);
    }

    LineSize size;
    size.estimate = D;
    size.D = D;
    // Entry 0 serves only as the lower neighbour of entry 1, hence the added 1. A list of 10
    // diameters offers entries 1 to 9, and an empty list offers none.
    const std::size_t entries = std::min<std::size_t>(SelectableEntries + 1, inside_diameters.size());
    for (std::size_t k = 1; k < entries; ++k) {
        // An estimate of 3.5 between neighbours of 3.068 and 4.026 takes 4.026, and an estimate
        // equal to an entry takes that entry. If no pair encloses it, the estimate stays as the
        // diameter, with entry 0 and label "0".
        if (inside_diameters[k] >= D && inside_diameters[k - 1] < D) {
            size.D = inside_diameters[k];
            size.entry = static_cast<std::int16_t>(k);
            size.label = k < labels.size() ? labels[k] : std::string();
            break;
        }
    }
    // A flag left set from before would close the checks in the march and suppress the oversize
    // warning.
    flags.oversize_shown = false;
    return size;
}

// Only the sizes of this run's file take part, entry 0 (diameter 0) first.
LineSize select_listed_pipe(const SteamLineRun& line, const PipeSizes& sizes, const SteamPipeLabelTable& labels,
                            RunFlags& flags) {
    // The count leaves out entry 0. The span below takes this length unchecked, so the label array
    // must hold at least count + 1 entries, and so must the sizes.
    const auto entries = static_cast<std::size_t>(labels.count) + 1;
    std::vector<float> diameters(entries);
    for (std::size_t k = 0; k < entries; ++k) diameters[k] = sizes[k].inside_diameter;
    return size_line(line, diameters, std::span(labels.labels.data(), entries), flags);
}

bool calculate_steam_line(const RunRecord& run, const SteamLineRun& line, float typed_D, LineSize& size,
                          SegmentTable& table, RunFlags& flags, const OversizeGoesOn& goes_on) {
    if (line.capability == 1) size = select_listed_pipe(line, run.sizes, run.steam_pipe_labels, flags);
    else size.D = typed_D;
    if (compute_segments(line, size.D, table, flags) == MarchStatus::OversizeWarningDue) {
        // A refusal leaves the table with only its first point evaluated, so its end values must
        // not be used.
        if (!goes_on(size.D)) return false;
        continue_segments(line, size.D, table, flags);
    }
    return true;
}

MarchStatus compute_segments(const SteamLineRun& run, float D, SegmentTable& table,
                             RunFlags& flags) {
    check_segment_count(run);
    table.Lseg = checked_single(checked_divide(run.L, run.N));
    // Clears what an earlier run left, so points not reached after a warning or a fault read as
    // zero. The pressures are not cleared; the march writes each one before reading it.
    for (int i = 1; i <= run.N + 1; ++i) {
        table.v[i] = table.mu[i] = table.Re[i] = table.vel[i] = table.c[i] = 0.0f;
        table.loss[i] = 0.0;
    }
    table.P[0] = run.P0;
    table.loss[0] = 0.0;
    return march(run, D, 1, false, table, flags);
}

MarchStatus continue_segments(const SteamLineRun& run, float D, SegmentTable& table,
                              RunFlags& flags) {
    check_segment_count(run);
    if (table.resume_point < 1) return MarchStatus::Complete;
    return march(run, D, table.resume_point, true, table, flags);
}

// The oversize warning is due at point 1 (it depends on the run and D alone), and the points
// after it skip the critical-zone check.
bool point_raised_flag(const SteamLineRun& run, const SegmentTable& table, const RunFlags& flags, int i) {
    // Repeats the tests of evaluate_point and march from the stored values, so a limit changed
    // there must be changed here too. Point 1 counts for the critical zone even after a warning,
    // because the resumed march still checked it.
    const auto at = static_cast<std::size_t>(i);
    const bool zone_checked = !flags.oversize_shown || i == 1;
    return table.P[at] <= 0.0f || taken_as_saturated(run.model, table.P[at], run.t) ||
           (zone_checked && in_critical_zone(table.Re[at])) || table.vel[at] > 0.2 * table.c[at];
}

float end_pressure(const SteamLineRun& run, const SegmentTable& table) {
    return table.P[run.N + 1];
}

float total_pressure_loss(const SteamLineRun& run, const SegmentTable& table) {
    // Equals the sum of the losses of segments 1 to N, apart from rounding: with N = 2, point 3 is
    // P0 less the first two losses.
    return run.P0 - end_pressure(run, table);
}

}  // namespace tavlor
