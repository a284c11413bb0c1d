// The 50-segment sizing run the steam benchmarks time: KELSUMO's capability 1, the diameter
// iteration, the pipe selection and the march, over a listed set of sizes.
#pragma once
#include <string>
#include <vector>

#include "programs/kelsumo_calculation.h"

namespace tavlor {

inline SteamLineRun sizing_run() {
    SteamLineRun run;
    run.capability = 1;
    run.P0 = 1350.0f;
    run.t = 975.0f;
    run.W = 600000.0f;
    run.L = 1000.0f;
    run.N = 50;
    run.Pmin = 1325.0f;
    run.roughness = 0.00015f;
    return run;
}

inline const std::vector<float> Diameters{0.0f, 10.02f, 12.0f, 13.25f, 15.25f, 17.25f, 19.25f};
inline const std::vector<std::string> Labels{"", "10", "12", "14", "16", "18", "20"};

}  // namespace tavlor
