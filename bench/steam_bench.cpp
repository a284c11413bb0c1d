// Cost of the steam properties, the friction factor and a full 50-segment sizing run, each
// against the same formulas written lean (no checks) measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/floor.h"
#include "bench/lean_steam.h"
#include "bench/sizing_case.h"

#include "engineering/friction.h"
#include "engineering/steam_properties.h"
#include "programs/kelsumo_calculation.h"

using namespace tavlor;

namespace {

// The properties and the friction factor, state by state, against their lean forms; the
// states vary so that neither form is worked out once and kept.
constexpr int States = 1000;

// One iteration covers 1000 states, from 1000 psig and 975 F up to 1499.5 psig and 1224.75 F, so
// the reported times are per thousand evaluations.
void BM_SteamSpecificVolume(benchmark::State& state) {
    float sum = 0;
    bench::measure_against_floor(
        state,
        [&] {
            for (int k = 0; k < States; ++k) sum += steam_specific_volume(1000.0f + k * 0.5f, 975.0f + k * 0.25f);
        },
        [&] {
            for (int k = 0; k < States; ++k) sum += lean::specific_volume(1000.0f + k * 0.5f, 975.0f + k * 0.25f);
        });
    // Both loops add to this sum; using it here keeps the compiler from dropping their work.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SteamSpecificVolume)->UseManualTime();

void BM_SteamViscosity(benchmark::State& state) {
    float sum = 0;
    bench::measure_against_floor(
        state,
        [&] {
            for (int k = 0; k < States; ++k) sum += steam_viscosity(1000.0f + k * 0.5f, 975.0f + k * 0.25f);
        },
        [&] {
            for (int k = 0; k < States; ++k) sum += lean::viscosity(1000.0f + k * 0.5f, 975.0f + k * 0.25f);
        });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SteamViscosity)->UseManualTime();

// Has no floor. Passing W through DoNotOptimize each round keeps the quotient from being folded
// into a constant.
void BM_ReynoldsNumber(benchmark::State& state) {
    float W = 600000.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(W);
        benchmark::DoNotOptimize(reynolds_number(W, 12.5f, 0.03483f));
    }
}
BENCHMARK(BM_ReynoldsNumber);

// The argument is the lowest Re of the sweep, and k raises it by up to 999.
void BM_FrictionFactor(benchmark::State& state) {
    const float Re = static_cast<float>(state.range(0));
    float sum = 0;
    bench::measure_against_floor(
        state,
        [&] {
            for (int k = 0; k < States; ++k) sum += friction_factor(Re + k, 0.00015f, 12.5f);
        },
        [&] {
            for (int k = 0; k < States; ++k) sum += lean::friction_factor(Re + k, 0.00015f, 12.5f);
        });
    benchmark::DoNotOptimize(sum);
}
// 1000 stays laminar throughout (up to 1999), 100000 takes the full formula, and 200000000 lies
// above the lean form's cap of 1e8.
BENCHMARK(BM_FrictionFactor)->Arg(1000)->Arg(100000)->Arg(200000000)->UseManualTime();


// Both ends are excluded: 2000 still counts as laminar and 4000 is already past the zone.
bool in_critical_zone(float Re) { return Re > 2000.0f && Re < 4000.0f; }

// The same run lean: size_line and compute_segments with their arithmetic unchecked.
void lean_sizing_run(const SteamLineRun& run, SegmentTable& table, RunFlags& flags) {
    const float allowed_drop = run.P0 - run.Pmin;
    const float mu_in = lean::viscosity(run.P0, run.t);
    const float v_in = lean::specific_volume(run.P0, run.t);
    // Held in double so that w * w, 3.6e11 for this run, is not rounded to float.
    const double w = run.W;
    // Fixed-point search for the diameter: the friction factor at D gives a new diameter Dn, and D
    // moves halfway towards it. It starts far too small and stops after 30 rounds at the latest.
    float D = 0.01f;
    for (int round = 0; round < 30; ++round) {
        const float Re = lean::reynolds_number(run.W, D, mu_in);
        if (in_critical_zone(Re)) flags.critical_zone = true;
        const float f = lean::friction_factor(Re, run.roughness, D);
        // The loss formula of the march below solved for diameter, hence the fifth root, with the
        // whole length and the inlet volume.
        const float Dn = static_cast<float>(std::pow(3.36e-6 * f * run.L * w * w * v_in / allowed_drop, 0.2));
        // Exact float equality: a further round would change nothing.
        if (Dn == D) break;
        D = static_cast<float>((static_cast<double>(Dn) + D) / 2.0);
    }
    // Takes the first listed size not below D: 11 becomes 12.0, and exactly 12.0 stays. Entry 0 is
    // only the lower bound for entry 1, so the scan starts at 1. A D above the last size is kept
    // as computed.
    for (std::size_t k = 1; k < Diameters.size(); ++k)
        if (Diameters[k] >= D && Diameters[k - 1] < D) {
            D = Diameters[k];
            break;
        }
    table.Lseg = static_cast<float>(static_cast<double>(run.L) / run.N);
    table.P[0] = run.P0;
    // With no loss at index 0, point 1 starts at the inlet pressure P0.
    table.loss[0] = 0.0;
    const double d = D;
    // N segments have N + 1 points, 51 here. Each point's pressure is the previous one less that
    // point's loss, so the points must be worked in order.
    for (int i = 1; i <= run.N + 1; ++i) {
        const float P = table.P[i] = static_cast<float>(static_cast<double>(table.P[i - 1]) - table.loss[i - 1]);
        if (P <= 0.0f) flags.negative_pressure = true;
        table.v[i] = lean::specific_volume(P, run.t);
        table.mu[i] = lean::viscosity(P, run.t);
        table.Re[i] = lean::reynolds_number(run.W, D, table.mu[i]);
        const float f = lean::friction_factor(table.Re[i], run.roughness, D);
        // Loss over one segment, taken at the state of its upstream point; the next round
        // subtracts it.
        table.loss[i] = 3.36e-6 * f * static_cast<double>(table.Lseg) * w * w * table.v[i] / (d * d * d * d * d);
        table.vel[i] = static_cast<float>(3.06 * run.W * table.v[i] / (d * d));
        const double pv = 5962.92529 * table.v[i] * (static_cast<double>(P) + AtmosphericPressure);
        // The factor 60 gives the speed of sound per minute, to match vel.
        table.c[i] = static_cast<float>(60.0 * std::sqrt(pv));
        if (in_critical_zone(table.Re[i])) flags.critical_zone = true;
        // Flagged from a fifth of the speed of sound. Like the other flags it is only ever set,
        // and the march goes on.
        if (table.vel[i] > 0.2 * table.c[i]) flags.sonic = true;
    }
}

// The tables live outside the lambdas so that the last results can be compared afterwards, while
// the flags start fresh each iteration because nothing clears them.
void BM_SizingRun50Segments(benchmark::State& state) {
    const SteamLineRun run = sizing_run();
    SegmentTable table, lean_table;
    bench::measure_against_floor(
        state,
        [&] {
            RunFlags flags;
            const LineSize size = size_line(run, Diameters, Labels, flags);
            compute_segments(run, size.D, table, flags);
            benchmark::DoNotOptimize(table);
        },
        [&] {
            RunFlags flags;
            lean_sizing_run(run, lean_table, flags);
            benchmark::DoNotOptimize(lean_table);
        });
    // Compares exactly, so the lean arithmetic must keep the same order and the same float and
    // double types; even a last-digit difference in the end pressure marks the benchmark as
    // failed.
    if (end_pressure(run, table) != end_pressure(run, lean_table))
        state.SkipWithError("the lean run ends at another pressure: the floor is not the same formulas");
}
BENCHMARK(BM_SizingRun50Segments)->UseManualTime();

}  // namespace
