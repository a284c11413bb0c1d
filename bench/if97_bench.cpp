// Cost of the IF97 steam model beside the classic one: the properties of one state in each of
// the steam regions, the whole steam table and the 50-segment sizing run in both models.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "bench/sizing_case.h"
#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "engineering/steam_model.h"
#include "programs/kelsumo_calculation.h"
#include "programs/kelviran_input.h"

using namespace tavlor;

namespace {

// Argument 0 is the classic model, 1 IF97.
SteamModel model_of(const benchmark::State& state) {
    return state.range(0) == 0 ? SteamModel::Classic : SteamModel::If97;
}

void label(benchmark::State& state) { state.SetLabel(std::string(steam_model_name(model_of(state)))); }

// Specific volume and viscosity of a state: region 2 (1350 psig, 975 F), region 3
// (3000 psig, 680 F) and region 5 (1000 psig, 1550 F) in IF97. The pressure alternates by
// 1 psi, so that every round computes its state anew (the model keeps the last one).
void properties(benchmark::State& state, float P, float t) {
    const ScopedSteamModel model(model_of(state));
    const float pressures[2] = {P, P + 1.0f};
    int k = 0;
    for (auto _ : state) {
        k ^= 1;
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(model_specific_volume(pressures[k], t));
        benchmark::DoNotOptimize(model_viscosity(pressures[k], t));
    }
    label(state);
}
void BM_SteamStateRegion2(benchmark::State& state) { properties(state, 1350.0f, 975.0f); }
void BM_SteamStateRegion3(benchmark::State& state) { properties(state, 3000.0f, 680.0f); }
void BM_SteamStateRegion5(benchmark::State& state) { properties(state, 1000.0f, 1550.0f); }
BENCHMARK(BM_SteamStateRegion2)->Arg(0)->Arg(1);
BENCHMARK(BM_SteamStateRegion3)->Arg(0)->Arg(1);
BENCHMARK(BM_SteamStateRegion5)->Arg(0)->Arg(1);

// KELVIRAN's table at 125 psig, 400 F and 0.75 psi per 100 ft: the state, then all 88 rows.
void BM_SteamTableInModel(benchmark::State& state) {
    RunRecord run;
    run.steam_model = model_of(state);
    run.pipe.Roughness = 0.00015f;
    load_standard_pipe_table(run.sizes);
    const SteamTableInput criteria{125.0f, 400.0f, 0.75f};
    for (auto _ : state) {
        SteamTableSearch search = start_model_steam_table(run, criteria);
        int rows = 0;
        while (std::holds_alternative<TableRow>(next_row(search, run.sizes))) ++rows;
        benchmark::DoNotOptimize(rows);
    }
    label(state);
}
BENCHMARK(BM_SteamTableInModel)->Arg(0)->Arg(1);

// KELSUMO's capability 1 over 50 segments: the diameter iteration, the pipe selection and the
// march, every point's state from the model.
void BM_SizingRun50SegmentsInModel(benchmark::State& state) {
    const ScopedSteamModel model(model_of(state));
    const SteamLineRun run = sizing_run();
    for (auto _ : state) {
        RunFlags flags;
        SegmentTable table;
        const LineSize size = size_line(run, Diameters, Labels, flags);
        compute_segments(run, size.D, table, flags);
        benchmark::DoNotOptimize(table);
    }
    label(state);
}
BENCHMARK(BM_SizingRun50SegmentsInModel)->Arg(0)->Arg(1);

}  // namespace
