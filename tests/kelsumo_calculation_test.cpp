// Steam line sizing: the diameter estimate and pipe selection, the segment march and its flags,
// the oversize warning's interruption of the march, and the arithmetic faults of bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engineering/steam_model.h"
#include "engineering/steam_properties.h"
#include "programs/kelsumo_calculation.h"
#include "raised.h"
#include "rules/errors.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

// A pipe list as program 1 loads it: entry 0 of diameter 0, then ascending sizes up to 48 in.
struct PipeList {
    std::vector<float> diameters{0.0f};
    std::vector<std::string> labels{""};
    void add(std::string label, float d) {
        labels.push_back(std::move(label));
        diameters.push_back(d);
    }
};

PipeList standard_weight() {
    PipeList list;
    const std::pair<const char*, float> sizes[] = {
        {"1/2", 0.622f}, {"3/4", 0.824f}, {"1", 1.049f},   {"1 1/4", 1.38f}, {"1 1/2", 1.61f},
        {"2", 2.067f},   {"3", 3.068f},   {"4", 4.026f},   {"6", 6.065f},    {"8", 7.981f},
        {"10", 10.02f},  {"12", 12.0f},   {"14", 13.25f},  {"16", 15.25f},   {"18", 17.25f},
        {"20", 19.25f},  {"24", 23.25f},  {"30", 29.25f},  {"36", 35.25f},   {"48", 47.25f},
    };
    for (const auto& [label, d] : sizes) list.add(label, d);
    return list;
}

// The reference line: 1350 psig, 975 F, 600000 lb/h over 1000 ft in 10 segments.
SteamLineRun reference_line(std::int16_t capability) {
    SteamLineRun run;
    run.capability = capability;
    run.P0 = 1350.0f;
    run.t = 975.0f;
    run.W = 600000.0f;
    run.L = 1000.0f;
    run.N = 10;
    run.Pmin = 1325.0f;
    run.roughness = 0.00015f;
    return run;
}

// A short line of small flow at 100 psig and 400 F, for the flag cases.
SteamLineRun small_line(std::int16_t capability, float W) {
    SteamLineRun run;
    run.capability = capability;
    run.P0 = 100.0f;
    run.t = 400.0f;
    run.W = W;
    run.L = 100.0f;
    run.N = 5;
    run.Pmin = 99.9f;
    run.roughness = 0.00015f;
    return run;
}

// The flow that gives Reynolds number Re at the inlet of a line of diameter D.
float flow_for_reynolds(const SteamLineRun& run, float D, float Re) {
    return Re * D * steam_viscosity(run.P0, run.t) / 6.31f;
}

struct March {
    SegmentTable table;
    RunFlags flags;
    MarchStatus status;
};

March march(const SteamLineRun& run, float D) {
    March m;
    m.status = compute_segments(run, D, m.table, m.flags);
    return m;
}

// The march as program 1 runs it when the user continues past the oversize warning.
March march_continuing(const SteamLineRun& run, float D) {
    March m = march(run, D);
    if (m.status == MarchStatus::OversizeWarningDue)
        m.status = continue_segments(run, D, m.table, m.flags);
    return m;
}

bool any_flag(const RunFlags& f) {
    return f.negative_pressure || f.sonic || f.critical_zone || f.oversize_shown || f.saturated;
}

}  // namespace

TEST(KelsumoCalculation, PreSizedReferenceLine) {
    const SteamLineRun run = reference_line(2);
    const March m = march(run, 12.5f);
    const SegmentTable& s = m.table;

    EXPECT_EQ(m.status, MarchStatus::Complete);
    EXPECT_FALSE(any_flag(m.flags));
    EXPECT_FLOAT_EQ(s.Lseg, 100.0f);
    EXPECT_EQ(s.P[0], 1350.0f);
    EXPECT_EQ(s.P[1], 1350.0f);
    EXPECT_EQ(s.loss[0], 0.0);
    EXPECT_NEAR(s.loss[1], 3.02, 0.005);
    EXPECT_NEAR(s.vel[1], 6857.0f, 0.5f);
    EXPECT_NEAR(s.P[2], 1346.98f, 0.005f);
    EXPECT_NEAR(s.vel[2], 6873.0f, 0.5f);
    EXPECT_NEAR(s.loss[10], 3.09, 0.005);
    EXPECT_NEAR(end_pressure(run, s), 1319.47f, 0.005f);
    EXPECT_NEAR(total_pressure_loss(run, s), 30.53f, 0.005f);

    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        // Each point's pressure follows from the previous loss directly; the losses grow.
        EXPECT_EQ(s.P[i], static_cast<float>(s.P[i - 1] - s.loss[i - 1]));
        if (i > 1) {
            EXPECT_GT(s.loss[i], s.loss[i - 1]);
        }
        EXPECT_EQ(s.v[i], steam_specific_volume(s.P[i], run.t));
        EXPECT_EQ(s.mu[i], steam_viscosity(s.P[i], run.t));
        EXPECT_EQ(s.Re[i], reynolds_number(run.W, 12.5f, s.mu[i]));
        EXPECT_GT(s.c[i], 5.0f * s.vel[i]);
    }
    EXPECT_EQ(s.P[12], 0.0f);  // nothing beyond point N + 1
}

// With IF97 every point's state comes from the standard (the inlet as python3-iapws gives it
// at 1364.696 psia and 975 F), the pressures fall as with the classic formulas, and the model
// is the line's own, whatever the steam setting.
TEST(KelsumoCalculation, If97ReferenceLineTakesEveryStateFromTheStandard) {
    const SteamLineRun run = reference_line(2);
    const March classic = march(run, 12.5f);
    SteamLineRun if97 = run;
    if97.model = SteamModel::If97;
    const March m = march(if97, 12.5f);
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.table.v[i], model_specific_volume(SteamModel::If97, m.table.P[i], run.t));
        EXPECT_EQ(m.table.mu[i], model_viscosity(SteamModel::If97, m.table.P[i], run.t));
        if (i > 1) {
            EXPECT_LT(m.table.P[i], m.table.P[i - 1]);
        }
    }
    EXPECT_NEAR(m.table.v[1], 0.5847770016733584, 1e-6 * 0.585);
    EXPECT_NEAR(m.table.mu[1], 0.02993768231176372, 1e-6 * 0.03);
    EXPECT_FALSE(any_flag(m.flags));
    EXPECT_NE(m.table.v[1], classic.table.v[1]);
    // The steam setting does not reach the march: under the IF97 setting a classic line is the
    // classic one, and an IF97 line the IF97 one.
    const ScopedSteamModel setting(SteamModel::If97);
    EXPECT_EQ(march(run, 12.5f).table.v[1], classic.table.v[1]);
    EXPECT_EQ(march(if97, 12.5f).table.v[1], m.table.v[1]);
}

// Within 1 F below the saturation temperature of 139.696 psia (352.87 F) the inlet is taken
// as dry saturated steam, which raises the saturated flag; the falling pressure moves the
// later points away from saturation. The classic model knows no such flag.
TEST(KelsumoCalculation, If97InletWithinOneDegreeBelowSaturationIsDrySaturatedSteam) {
    SteamLineRun run = small_line(2, 3000.0f);
    run.P0 = 125.0f;
    run.t = 352.5f;
    EXPECT_FALSE(march(run, 2.067f).flags.saturated);
    run.model = SteamModel::If97;
    const March m = march(run, 2.067f);
    EXPECT_TRUE(m.flags.saturated);
    EXPECT_NEAR(m.table.v[1], 3.226595485560652, 1e-6 * 3.23);
    EXPECT_NEAR(m.table.mu[1], 0.014926054801491465, 1e-6 * 0.015);
    EXPECT_TRUE(taken_as_saturated(run.model, m.table.P[1], run.t));
    EXPECT_FALSE(taken_as_saturated(run.model, m.table.P[2], run.t));
}

TEST(KelsumoCalculation, SingleSegmentComputesPointsOneAndTwo) {
    SteamLineRun run = reference_line(2);
    run.N = 1;
    const March m = march(run, 12.5f);
    EXPECT_FLOAT_EQ(m.table.Lseg, 1000.0f);
    EXPECT_NEAR(m.table.loss[1], 30.2, 0.05);
    EXPECT_EQ(end_pressure(run, m.table), m.table.P[2]);
    EXPECT_GT(m.table.vel[2], m.table.vel[1]);
    EXPECT_EQ(m.table.P[3], 0.0f);
    EXPECT_EQ(m.table.vel[3], 0.0f);
}

TEST(KelsumoCalculation, ReferenceSizingSelectsFirstPipeReachingTheEstimate) {
    const SteamLineRun run = reference_line(1);
    const PipeList pipes = standard_weight();
    RunFlags flags;
    flags.oversize_shown = true;  // left over: the sizing clears it
    const LineSize size = size_line(run, pipes.diameters, pipes.labels, flags);

    EXPECT_NEAR(size.estimate, 12.97f, 0.005f);
    EXPECT_EQ(size.label, "14");
    EXPECT_EQ(size.D, 13.25f);
    EXPECT_EQ(pipes.diameters[size.entry], 13.25f);
    EXPECT_FALSE(any_flag(flags));

    SegmentTable table;
    EXPECT_EQ(compute_segments(run, size.D, table, flags), MarchStatus::Complete);
    EXPECT_FALSE(any_flag(flags));
    EXPECT_GT(end_pressure(run, table), run.Pmin);  // the larger pipe loses less than allowed
}

TEST(KelsumoCalculation, PipeSelection) {
    // The reference sizing estimates about 12.97 in; each list below decides the selection.
    const SteamLineRun run = reference_line(1);
    struct Case {
        const char* what;
        PipeList pipes;
        std::string label;
        bool keeps_estimate;
    };
    PipeList too_small;
    too_small.add("6", 6.065f);
    too_small.add("12", 12.0f);
    PipeList only_large;
    only_large.add("20", 19.25f);
    PipeList long_list;  // 27 sizes below the estimate, then one that reaches it
    for (int k = 1; k <= 27; ++k) long_list.add(std::to_string(k), 0.4f * k);
    long_list.add("14", 13.25f);
    PipeList exact;
    exact.add("A", 12.0f);
    exact.add("B", 0.0f);  // filled below with the estimate itself

    Case cases[] = {
        {"every listed pipe too small", too_small, "0", true},
        {"entry 1 qualifies against entry 0", only_large, "20", false},
        {"only the first 27 entries take part", long_list, "0", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFlags flags;
        const LineSize size = size_line(run, c.pipes.diameters, c.pipes.labels, flags);
        EXPECT_EQ(size.label, c.label);
        if (c.keeps_estimate) {
            EXPECT_EQ(size.entry, 0);
            EXPECT_EQ(size.D, size.estimate);
            // Smaller than 47.25 in: no oversize warning, the march runs through.
            SegmentTable table;
            EXPECT_EQ(compute_segments(run, size.D, table, flags), MarchStatus::Complete);
            EXPECT_FALSE(flags.oversize_shown);
        } else {
            EXPECT_EQ(size.D, c.pipes.diameters[size.entry]);
        }
    }

    // A diameter equal to the estimate qualifies (at least as large).
    RunFlags flags;
    exact.diameters[2] = size_line(run, exact.diameters, exact.labels, flags).estimate;
    EXPECT_EQ(size_line(run, exact.diameters, exact.labels, flags).label, "B");
}

TEST(KelsumoCalculation, OversizeWarningInterruptsTheMarchOnce) {
    SteamLineRun run = reference_line(1);
    run.W = 6e6f;
    run.Pmin = 1349.0f;
    const PipeList pipes = standard_weight();
    RunFlags flags;
    const LineSize size = size_line(run, pipes.diameters, pipes.labels, flags);
    ASSERT_GT(size.D, OversizeDiameter);
    EXPECT_EQ(size.label, "0");

    SegmentTable table;
    ASSERT_EQ(compute_segments(run, size.D, table, flags), MarchStatus::OversizeWarningDue);
    EXPECT_TRUE(flags.oversize_shown);
    EXPECT_EQ(table.resume_point, 1);
    EXPECT_EQ(table.P[1], run.P0);
    EXPECT_GT(table.vel[1], 0.0f);
    EXPECT_EQ(table.P[2], 0.0f);  // the rest of the line waits for the user's answer

    EXPECT_EQ(continue_segments(run, size.D, table, flags), MarchStatus::Complete);
    EXPECT_TRUE(flags.oversize_shown);

    // Continuing gives the same line as an uninterrupted march through that diameter.
    SteamLineRun pre_sized = run;
    pre_sized.capability = 2;
    const March plain = march(pre_sized, size.D);
    EXPECT_EQ(plain.status, MarchStatus::Complete);
    EXPECT_FALSE(plain.flags.oversize_shown);
    for (int i = 1; i <= run.N + 1; ++i) {
        EXPECT_EQ(table.P[i], plain.table.P[i]) << i;
        EXPECT_EQ(table.loss[i], plain.table.loss[i]) << i;
        EXPECT_EQ(table.c[i], plain.table.c[i]) << i;
    }
    // Nothing remains to continue.
    EXPECT_EQ(continue_segments(run, size.D, table, flags), MarchStatus::Complete);

    // The 48-inch pipe itself (47.25 in) needs no warning.
    EXPECT_EQ(march(run, OversizeDiameter).status, MarchStatus::Complete);
}

TEST(KelsumoCalculation, CriticalZoneFromTheMarch) {
    struct Case {
        float Re;
        bool raised;
    };
    const Case cases[] = {{1990.0f, false}, {2100.0f, true}, {3990.0f, true}, {4500.0f, false}};
    for (const auto& c : cases) {
        SteamLineRun run = small_line(2, 0.0f);
        run.W = flow_for_reynolds(run, 10.0f, c.Re);
        const March m = march(run, 10.0f);
        EXPECT_EQ(m.flags.critical_zone, c.raised) << "inlet Re " << m.table.Re[1];
    }
}

TEST(KelsumoCalculation, CriticalZoneFromTheSizingIterationAlone) {
    // 2 lb/h: the iteration passes through the zone; the 10 in pipe is laminar all along.
    const SteamLineRun run = small_line(1, 2.0f);
    PipeList pipes;
    pipes.add("10", 10.0f);
    RunFlags flags;
    const LineSize size = size_line(run, pipes.diameters, pipes.labels, flags);
    EXPECT_TRUE(flags.critical_zone);
    EXPECT_EQ(size.label, "10");

    const March fresh = march(run, size.D);
    EXPECT_FALSE(fresh.flags.critical_zone);
    SegmentTable table;
    compute_segments(run, size.D, table, flags);
    EXPECT_TRUE(flags.critical_zone);  // the run's flag stays raised
}

TEST(KelsumoCalculation, AfterTheOversizeWarningOnlyPointOneIsTestedForTheCriticalZone) {
    // Inlet in the zone: point 1 is still tested after the warning.
    SteamLineRun inlet = small_line(1, 0.0f);
    inlet.W = flow_for_reynolds(inlet, 48.0f, 3000.0f);
    EXPECT_TRUE(march_continuing(inlet, 48.0f).flags.critical_zone);

    // Laminar at the inlet, the Reynolds number creeps into the zone as the pressure falls.
    SteamLineRun run;
    run.P0 = 1000.0f;
    run.t = 600.0f;
    run.L = 1e11f;
    run.N = 5;
    run.roughness = 0.00015f;
    run.W = flow_for_reynolds(run, 48.0f, 2000.0f) * (1.0f - 1e-5f);
    run.capability = 2;
    const March pre_sized = march(run, 48.0f);
    ASSERT_LE(pre_sized.table.Re[1], 2000.0f);
    ASSERT_TRUE(pre_sized.flags.critical_zone);  // found at a later point

    run.capability = 1;
    const March warned = march_continuing(run, 48.0f);
    EXPECT_TRUE(warned.flags.oversize_shown);
    EXPECT_FALSE(warned.flags.critical_zone);
}

TEST(KelsumoCalculation, NegativePressureFlag) {
    // 0 psig at the inlet counts: zero or below.
    SteamLineRun at_zero = small_line(2, 50.0f);
    at_zero.P0 = 0.0f;
    EXPECT_TRUE(march(at_zero, 2.0f).flags.negative_pressure);
    EXPECT_FALSE(march(small_line(2, 50.0f), 2.0f).flags.negative_pressure);

    // A line that loses more than its pressure: the march goes on to the end regardless.
    SteamLineRun falling = small_line(2, 5000.0f);
    falling.P0 = 20.0f;
    falling.L = 1000.0f;
    falling.N = 10;
    const March m = march(falling, 3.0f);
    EXPECT_EQ(m.status, MarchStatus::Complete);
    EXPECT_TRUE(m.flags.negative_pressure);
    EXPECT_NE(m.table.vel[11], 0.0f);
}

TEST(KelsumoCalculation, SonicFlagAboveOneFifthOfSonicVelocity) {
    SteamLineRun run = small_line(2, 20000.0f);
    run.L = 10.0f;
    run.N = 2;
    const March fast = march(run, 3.0f);
    EXPECT_TRUE(fast.flags.sonic);
    EXPECT_GT(fast.table.vel[1], 0.2f * fast.table.c[1]);
    const March slow = march(run, 4.0f);
    EXPECT_FALSE(slow.flags.sonic);
    EXPECT_FALSE(slow.flags.negative_pressure);
}

TEST(KelsumoCalculation, ArithmeticFaultsRaiseRunTimeErrors) {
    const PipeList pipes = standard_weight();
    auto sizing_with_pmin = [&](float Pmin) {
        return raised_code([&] {
            SteamLineRun run = reference_line(1);
            run.Pmin = Pmin;
            RunFlags flags;
            size_line(run, pipes.diameters, pipes.labels, flags);
        });
    };
    EXPECT_EQ(sizing_with_pmin(1350.0f), DivisionByZero);       // nothing left to spend
    EXPECT_EQ(sizing_with_pmin(1400.0f), IllegalFunctionCall);  // negative base, power 0.2
    EXPECT_EQ(sizing_with_pmin(1349.0f), 0);

    EXPECT_EQ(raised_code([] { march(reference_line(2), 0.0f); }), DivisionByZero);
    SteamLineRun too_long = reference_line(2);
    too_long.N = 52;
    EXPECT_EQ(raised_code([&] { march(too_long, 12.5f); }), IllegalFunctionCall);
    too_long.N = 51;
    EXPECT_EQ(raised_code([&] { march(too_long, 12.5f); }), 0);
}
