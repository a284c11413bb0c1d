// Steam line sizing calculation: the diameter estimate and pipe selection, and the march along
// the line in equal segments with the run's warning flags. No screens; the caller shows them.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engineering/steam_model.h"
#include "kit/run.h"

namespace tavlor {

// The values of one run that the calculation reads (taken from the confirmed line input).
struct SteamLineRun {
    SteamModel model = SteamModel::Classic;  // the steam properties' formulas at every point
    std::int16_t capability = 1;  // 1: select a pipe size, 2: pre-sized line
    float P0 = 0;                 // initial pressure, psig
    float t = 0;                  // temperature, deg F, the same at every point
    float W = 0;                  // flow rate, lb/h
    float L = 0;                  // equivalent length, ft
    std::int16_t N = 1;           // number of equal segments, 1 to 50
    float Pmin = 0;               // minimum end pressure, psig (capability 1)
    float roughness = 0;          // absolute roughness of the pipe wall, ft
};

// Warning flags of a run; a run starts with all of them false.
struct RunFlags {
    bool negative_pressure = false;  // some point's pressure is zero or below
    bool sonic = false;              // some velocity exceeds 20 % of the sonic velocity
    bool critical_zone = false;      // some Reynolds number lies strictly between 2000 and 4000
    bool oversize_shown = false;     // the oversize warning has been shown in this run
    bool saturated = false;          // some point's state is taken as dry saturated steam (IF97)
};

// One entry per point i = 0 .. N + 1. Segment i runs from point i to point i + 1; point N + 1
// holds the end values of the line (its loss is computed and not used).
inline constexpr int SegmentPoints = 53;
struct SegmentTable {
    std::array<float, SegmentPoints> P{};      // pressure at point i, psig
    std::array<double, SegmentPoints> loss{};  // pressure loss over segment i, psi
    std::array<float, SegmentPoints> v{};      // specific volume, ft3/lb
    std::array<float, SegmentPoints> mu{};     // viscosity, cP
    std::array<float, SegmentPoints> Re{};     // Reynolds number
    std::array<float, SegmentPoints> vel{};    // steam velocity, ft/min
    std::array<float, SegmentPoints> c{};      // sonic velocity, ft/min
    float Lseg = 0;                            // segment length L / N, ft
    std::int16_t resume_point = 0;             // point at which an interrupted march goes on
    std::int16_t point = 0;                    // point the march evaluated last: where a fault stopped it
};

// Result of the sizing: the diameter for the march and the pipe it came from.
struct LineSize {
    float estimate = 0;       // the required inside diameter from the iteration, in
    float D = 0;              // the selected pipe's inside diameter, or the estimate if none
    std::int16_t entry = 0;   // the selected entry of the pipe list, 0 when none qualified
    std::string label = "0";  // its nominal size label, "0" when none was selected
};

// A Reynolds number strictly between 2000 and 4000: the critical zone of turbulence, which
// raises the critical-zone flag.
bool in_critical_zone(float Re);

// Capability 1. Estimates the inside diameter that spends exactly P0 - Pmin over the whole
// length (at most 30 rounds of a fixed-point iteration on the inlet properties, in the run's
// model), then takes the first of entries 1 to 27 whose diameter reaches the estimate while
// the one before it does not. Both lists are indexed by entry and include entry 0 (diameter
// 0, empty label); entries beyond the lists' ends take no part. Raises the critical-zone flag
// for a Reynolds number of the iteration in that zone, and clears the oversize-shown flag.
// Pmin equal to P0 raises 11; Pmin above P0 raises 5 (a negative base under the fifth root).
LineSize size_line(const SteamLineRun& run, std::span<const float> inside_diameters,
                   std::span<const std::string> labels, RunFlags& flags);

// Capability 1 on a pipe list: size_line over SPEC1.DAT's labels and the diameters of the
// sizes it filled, entry 0 (diameter 0) first.
LineSize select_listed_pipe(const SteamLineRun& line, const PipeSizes& sizes, const SteamPipeLabelTable& labels,
                            RunFlags& flags);

// Capability 1 with D above this (in inches) needs the oversize warning.
inline constexpr float OversizeDiameter = 47.25f;

enum class MarchStatus {
    Complete,            // every point up to N + 1 is filled; the flags are final
    OversizeWarningDue,  // stopped at the point where the oversize warning is shown
};

// Both capabilities: the march in N equal segments through the inside diameter D, filling
// `table` and raising `flags`. The properties are evaluated at the start pressure of every
// segment, in the run's steam model (engineering/steam_model.h); pressures falling to zero or
// below do not stop it.
//
// The oversize warning belongs to the march: for capability 1 with D above OversizeDiameter it
// is due at the first point whose checks are still open. compute_segments then raises the
// oversize-shown flag and returns OversizeWarningDue with the rest of the march pending. The
// caller shows the warning screen at once; if the user asks to re-run it abandons the run,
// otherwise it calls continue_segments, which finishes the point's checks (the critical-zone
// test of that point still counts, later points skip it) and completes the march:
//
//     RunFlags flags;                      // fresh for the run
//     SegmentTable table;
//     LineSize size = size_line(run, diameters, labels, flags);
//     if (compute_segments(run, size.D, table, flags) == MarchStatus::OversizeWarningDue) {
//         if (show_oversize_warning(run.Pmin, size.D) == re_run) return restart_program();
//         continue_segments(run, size.D, table, flags);
//     }
//
// N must lie in 1 to 51 (the table's storage); outside that 5 is raised. Arithmetic faults
// raise 11, 6 or 5 (a zero diameter raises 11).
MarchStatus compute_segments(const SteamLineRun& run, float D, SegmentTable& table,
                             RunFlags& flags);
MarchStatus continue_segments(const SteamLineRun& run, float D, SegmentTable& table,
                              RunFlags& flags);

// Whether the march goes on at the oversize warning, asked with the diameter it names.
using OversizeGoesOn = std::function<bool(float D)>;

// A run's whole calculation on the record's pipe list (its sizes and SPEC1.DAT's labels), for
// the program and for tavlor-calc alike: capability 1 selects the pipe (select_listed_pipe),
// capability 2 takes the inside diameter typed, `typed_D`; then the march. Where the oversize
// warning falls due, goes_on is asked: true completes the march; false leaves the run there,
// to be started again, and the result is false. `size`, `table` and `flags` are the run's, fresh.
bool calculate_steam_line(const RunRecord& run, const SteamLineRun& line, float typed_D, LineSize& size,
                          SegmentTable& table, RunFlags& flags, const OversizeGoesOn& goes_on);

// Whether point i (1 to N + 1) of a completed march raised one of the flags the report's notes
// tell: its pressure zero or below, its steam taken as dry saturated, its Reynolds number in
// the critical zone where the march checked it, or its velocity above 20 % of the sonic.
bool point_raised_flag(const SteamLineRun& run, const SegmentTable& table, const RunFlags& flags, int i);

// End pressure P(N + 1) and total pressure loss P0 - P(N + 1) of a completed march.
float end_pressure(const SteamLineRun& run, const SegmentTable& table);
float total_pressure_loss(const SteamLineRun& run, const SegmentTable& table);

}  // namespace tavlor
