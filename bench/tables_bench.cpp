// Speed of the pressure-drop table searches, row by row to the end, and of the water lookup.
#include <benchmark/benchmark.h>

#include "engineering/pipe_tables.h"
#include "engineering/flow_table.h"
#include "engineering/water.h"

using namespace tavlor;

namespace {

PipeSizes standard_sizes() {
    load_standard_pipe_table();
    return PipeSizeTable;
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

// All 88 flow rates of the steam series (125 psig, 345 °F, 0.75 psi per 100 ft).
void BM_SteamTableFull(benchmark::State& state) {
    run_to_end(state, start_steam_table(125, 345, 0.75f, 0.00015f));
}
BENCHMARK(BM_SteamTableFull);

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
