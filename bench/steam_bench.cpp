// Cost of the steam properties, the friction factor and a full 50-segment sizing run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engineering/friction.h"
#include "programs/kelsumo_calculation.h"
#include "engineering/steam_properties.h"

using namespace tavlor;

namespace {

void BM_SteamSpecificVolume(benchmark::State& state) {
    float P = 1350.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(P);
        benchmark::DoNotOptimize(steam_specific_volume(P, 975.0f));
    }
}
BENCHMARK(BM_SteamSpecificVolume);

void BM_SteamViscosity(benchmark::State& state) {
    float P = 1350.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(P);
        benchmark::DoNotOptimize(steam_viscosity(P, 975.0f));
    }
}
BENCHMARK(BM_SteamViscosity);

void BM_ReynoldsNumber(benchmark::State& state) {
    float W = 600000.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(W);
        benchmark::DoNotOptimize(reynolds_number(W, 12.5f, 0.03483f));
    }
}
BENCHMARK(BM_ReynoldsNumber);

void BM_FrictionFactor(benchmark::State& state) {
    float Re = static_cast<float>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Re);
        benchmark::DoNotOptimize(friction_factor(Re, 0.00015f, 12.5f));
    }
}
BENCHMARK(BM_FrictionFactor)->Arg(1000)->Arg(100000)->Arg(200000000);

// Capability 1 over 50 segments: the diameter iteration, the pipe selection and the march.
void BM_SizingRun50Segments(benchmark::State& state) {
    SteamLineRun run;
    run.capability = 1;
    run.P0 = 1350.0f;
    run.t = 975.0f;
    run.W = 600000.0f;
    run.L = 1000.0f;
    run.N = 50;
    run.Pmin = 1325.0f;
    run.roughness = 0.00015f;
    const std::vector<float> diameters{0.0f, 10.02f, 12.0f, 13.25f, 15.25f, 17.25f, 19.25f};
    const std::vector<std::string> labels{"", "10", "12", "14", "16", "18", "20"};
    for (auto _ : state) {
        RunFlags flags;
        SegmentTable table;
        const LineSize size = size_line(run, diameters, labels, flags);
        compute_segments(run, size.D, table, flags);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_SizingRun50Segments);

}  // namespace
