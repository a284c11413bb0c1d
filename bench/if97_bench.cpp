// Cost of the IF97 steam model: the properties of states in each of the steam regions against
// IF97 written lean, and the whole steam table and the 50-segment sizing run in both models.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "bench/floor.h"
#include "bench/lean_if97.h"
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

// The specific volume and viscosity of 1000 states in one region, IF97 against its lean form
// (bench/lean_if97.h) in the same run: region 2 from 1000 psig and 975 F, region 3 beyond the
// critical point from 4000 psig and 710 F and below it from 3000 psig and 700 F, region 5 from
// 1000 psig and 1550 F, each state a little further on than the one before, so that none is
// the state the model keeps. The floor must agree with the model, or it is no floor.
constexpr int States = 1000;

void if97_states(benchmark::State& state, float P, float dP, float t, float dt) {
    constexpr SteamModel If97 = SteamModel::If97;
    for (int k = 0; k < States; k += 97) {
        const lean_if97::SteamState lean = lean_if97::steam(P + k * dP, t + k * dt);
        if (std::fabs(lean.v / model_specific_volume(If97, P + k * dP, t + k * dt) - 1) > 1e-6 ||
            std::fabs(lean.mu / model_viscosity(If97, P + k * dP, t + k * dt) - 1) > 1e-6) {
            state.SkipWithError("the lean form does not give the model's values");
            return;
        }
    }
    float sum = 0;
    bench::measure_against_floor(
        state,
        [&] {
            for (int k = 0; k < States; ++k)
                sum += model_specific_volume(If97, P + k * dP, t + k * dt) + model_viscosity(If97, P + k * dP, t + k * dt);
        },
        [&] {
            for (int k = 0; k < States; ++k) {
                const lean_if97::SteamState lean = lean_if97::steam(P + k * dP, t + k * dt);
                sum += lean.v + lean.mu;
            }
        });
    benchmark::DoNotOptimize(sum);
}
void BM_If97StatesRegion2(benchmark::State& state) { if97_states(state, 1000, 0.5f, 975, 0.25f); }
void BM_If97StatesRegion3Supercritical(benchmark::State& state) { if97_states(state, 4000, 0.5f, 710, 0.02f); }
void BM_If97StatesRegion3Vapour(benchmark::State& state) { if97_states(state, 3000, 0.1f, 700, 0.01f); }
void BM_If97StatesRegion5(benchmark::State& state) { if97_states(state, 1000, 0.5f, 1550, 0.25f); }
BENCHMARK(BM_If97StatesRegion2)->UseManualTime();
BENCHMARK(BM_If97StatesRegion3Supercritical)->UseManualTime();
BENCHMARK(BM_If97StatesRegion3Vapour)->UseManualTime();
BENCHMARK(BM_If97StatesRegion5)->UseManualTime();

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
    SteamLineRun run = sizing_run();
    run.model = model_of(state);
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
