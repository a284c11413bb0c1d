// A benchmark measured against its floor in the same run: each iteration times the suite's
// code and then the floor it is held to (the same work done plainly), and the run reports the
// suite's time per iteration with the floor's beside it and their ratio.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Register with ->UseManualTime(): the iteration time is the suite's code alone.
inline void measure_against_floor(benchmark::State& state, auto&& subject, auto&& floor) {
    using Clock = std::chrono::steady_clock;
    double subject_seconds = 0, floor_seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        subject();
        const auto between = Clock::now();
        floor();
        const auto end = Clock::now();
        const double taken = std::chrono::duration<double>(between - start).count();
        subject_seconds += taken;
        floor_seconds += std::chrono::duration<double>(end - between).count();
        state.SetIterationTime(taken);
    }
    if (state.iterations() == 0 || floor_seconds <= 0) return;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_us"] = floor_seconds / iterations * 1e6;
    state.counters["ratio"] = subject_seconds / floor_seconds;
}

}  // namespace bench
