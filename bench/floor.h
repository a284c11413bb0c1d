// A benchmark measured against its floor in the same run: each iteration times the suite's
// code and then the floor it is held to (the same work done plainly), and the run reports the
// suite's time per iteration with the floor's beside it and their ratio.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Register with ->UseManualTime(). Each of subject and floor runs once an iteration and
// returns the seconds it took to measure: for work whose end is not the call's own (a program
// whose first frame has come, while it still runs). The iteration time is the subject's.
inline void measure_times_against_floor(benchmark::State& state, auto&& subject, auto&& floor) {
    double subject_seconds = 0, floor_seconds = 0;
    for (auto _ : state) {
        const double taken = subject();
        floor_seconds += floor();
        subject_seconds += taken;
        state.SetIterationTime(taken);
    }
    if (state.iterations() == 0 || floor_seconds <= 0) return;
    const double iterations = static_cast<double>(state.iterations());
    state.counters["floor_us"] = floor_seconds / iterations * 1e6;
    state.counters["ratio"] = subject_seconds / floor_seconds;
}

// Register with ->UseManualTime(): the iteration time is the suite's code alone.
inline void measure_against_floor(benchmark::State& state, auto&& subject, auto&& floor) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](auto&& work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    measure_times_against_floor(state, [&] { return timed(subject); }, [&] { return timed(floor); });
}

}  // namespace bench
