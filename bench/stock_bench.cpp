// Speed of the paper-stock calculations: the full size scan with its head losses, and the
// correlation calculation of one segment.
#include <benchmark/benchmark.h>

#include "programs/kelmosa1_calculation.h"
#include "programs/kelmosa2_calculation.h"

using namespace tavlor;

static void BM_StockSizingScan(benchmark::State& state) {
    StockSizingRun run;
    run.K = 0.9f;
    run.C = 5.0f;
    run.Vmax = 9.0f;
    run.Vmin = 1.75f;
    float Q = 3485.0f;
    for (auto _ : state) {
        run.Q = Q;
        benchmark::DoNotOptimize(scan_stock_sizes(run));
        compute_listed_head_losses(run);
        benchmark::DoNotOptimize(run.HL.data());
        Q = Q > 4000.0f ? 3000.0f : Q + 1.0f;
    }
}
BENCHMARK(BM_StockSizingScan);

static void BM_StockScanFailure(benchmark::State& state) {
    // A flow too small for the smallest size ends the scan at its first row.
    StockSizingRun run;
    run.Q = 1.0f;
    run.C = 5.0f;
    run.Vmax = 9.0f;
    run.Vmin = 1.75f;
    for (auto _ : state) benchmark::DoNotOptimize(scan_stock_sizes(run));
}
BENCHMARK(BM_StockScanFailure);

static void BM_FlowVelocity(benchmark::State& state) {
    float Q = 3485.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flow_velocity(Q, 10.42f));
        Q += 1.0f;
    }
}
BENCHMARK(BM_FlowVelocity);

static void BM_StockFrictionCalc(benchmark::State& state) {
    StockFrictionRun run;
    select_stock(run, static_cast<int>(state.range(0)));
    select_material(run, 1);
    set_operating_temperature(run, 175.0f);
    run.D = 10.42f;
    run.C = 5.0f;
    run.L = 542.0f;
    float Q = 500.0f;
    for (auto _ : state) {
        run.Q = Q;
        compute_stock_friction(run);
        benchmark::DoNotOptimize(run.velocity_head);
        Q = Q > 5000.0f ? 500.0f : Q + 7.0f;  // through the ascending, flat and water regions
    }
}
BENCHMARK(BM_StockFrictionCalc)->Arg(2)->Arg(11);
