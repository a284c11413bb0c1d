// Speed of the pressure-drop table searches, row by row to the end, and of the water lookup;
// the steam table against its search written lean (no checks), measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/floor.h"
#include "bench/lean_steam.h"

#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "engineering/water.h"

using namespace tavlor;

namespace {

PipeSizes standard_sizes() {
    PipeSizes sizes{};
    load_standard_pipe_table(sizes);
    return sizes;
}

template <typename Search>
void run_to_end(benchmark::State& state, const Search& start) {
    const PipeSizes sizes = standard_sizes();
    for (auto _ : state) {
        Search search = start;
        int rows = 0;
        while (std::holds_alternative<TableRow>(next_row(search, sizes))) ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

// The steam table's search lean: the same walk through flows and sizes, the same formulas
// unchecked. Gives the number of rows and the sum of their drops.
double lean_steam_table(const SteamTableSearch& s, const PipeSizes& sizes, int& rows) {
    double drops = 0;
    rows = 0;
    int size = 1;
    for (float W : SteamFlowRates) {
        for (;; ++size) {
            if (size > LargestTableSize) return drops;
            const float d = sizes[size].inside_diameter;
            const float Re = lean::reynolds_number(W, d, s.viscosity);
            const float f = lean::friction_factor_unbounded(Re, s.roughness, d);
            const double x = d;
            const double dp = 0.000336 * f * (double(W) * W) / (x * x * x * x * x) * s.specific_volume;
            if (dp > s.max_pressure_drop) continue;
            const double V = W * 3.06 / (x * x) * s.specific_volume;
            benchmark::DoNotOptimize(V);
            drops += dp;
            ++rows;
            break;
        }
    }
    return drops;
}

// All 88 flow rates of the steam series (125 psig, 345 °F, 0.75 psi per 100 ft).
void BM_SteamTableFull(benchmark::State& state) {
    const PipeSizes sizes = standard_sizes();
    const SteamTableSearch start = start_steam_table(125, 345, 0.75f, 0.00015f);
    int rows = 0, lean_rows = 0;
    double drops = 0, lean_drops = 0;
    bench::measure_against_floor(
        state,
        [&] {
            SteamTableSearch search = start;
            rows = 0;
            drops = 0;
            for (TableStep step; std::holds_alternative<TableRow>(step = next_row(search, sizes)); ++rows)
                drops += std::get<TableRow>(step).loss;
            benchmark::DoNotOptimize(drops);
        },
        [&] { lean_drops = lean_steam_table(start, sizes, lean_rows); });
    if (rows != lean_rows || drops != lean_drops)
        state.SkipWithError("the lean table has other rows: the floor is not the same search");
}
BENCHMARK(BM_SteamTableFull)->UseManualTime();

// All 80 flow rates for water at 185 °F and 10 ft/s.
void BM_LiquidTableFull(benchmark::State& state) {
    const WaterProperties w = *water_properties(185);
    run_to_end(state, LiquidTableSearch{w.viscosity, w.specific_gravity, 10, 0.00015f});
}
BENCHMARK(BM_LiquidTableFull);

// All 88 flow rates of the gas series (250 psig, 60 °F, SG 0.75, 0.011 cP, 0.7 psi).
void BM_GasTableFull(benchmark::State& state) {
    run_to_end(state, start_gas_table(250, 60, 0.75f, 0.011f, 0.7f, 0.00015f));
}
BENCHMARK(BM_GasTableFull);

// One lookup per whole degree over the tables' range, the last intervals costing the most.
void BM_WaterProperties40To700(benchmark::State& state) {
    for (auto _ : state) {
        for (float t = 40; t <= 700; t += 1) benchmark::DoNotOptimize(water_properties(t));
    }
    state.SetItemsProcessed(state.iterations() * 661);
}
BENCHMARK(BM_WaterProperties40To700);

}  // namespace
