// Stock friction loss by correlation coefficients: F factors, the flat, ascending and water
// regions of the friction curve, and the faults each step can raise.
#include <gtest/gtest.h>

#include <limits>

#include "programs/kelmosa2_calculation.h"
#include "rules/errors.h"
#include "rules/format.h"

using namespace tavlor;

namespace {

// Stock 2 in stainless steel at 175 degrees F in a 10.42-inch pipe, as in the worked examples.
StockFrictionRun friction_run(float Q, float C, float L, float D = 10.42f, int stock = 2) {
    StockFrictionRun run;
    select_stock(run, stock);
    select_material(run, 1);
    set_operating_temperature(run, 175.0f);
    run.Q = Q;
    run.D = D;
    run.C = C;
    run.L = L;
    return run;
}

}  // namespace

TEST(Kelmosa2Factors, TemperatureAndMaterial) {
    EXPECT_NEAR(temperature_factor(95.0f), 0.9998f, 1e-6f);

    StockFrictionRun run;
    select_material(run, 2);
    EXPECT_EQ(run.material_name, "PVC");
    EXPECT_EQ(run.F2, 1.0f);
    select_material(run, 1);
    EXPECT_EQ(run.material_name, "Stainless Steel");
    EXPECT_EQ(run.F2, 1.25f);
    set_operating_temperature(run, 175.0f);
    EXPECT_NEAR(run.F1, 0.555f, 5e-4f);
    EXPECT_NEAR(run.F, 0.694f, 5e-4f);
    EXPECT_EQ(run.F4, 1.0f);
    EXPECT_EQ(run.F5, 1.0f);
}

// Every number is single and every operation rounds to single: F1 at 228 degrees F is
// .2603199 (.26032 if the formula were rounded once), the flat example's total friction head
// 72.045876 ft (72.045883).
TEST(Kelmosa2Calculation, WorkedInSinglePrecision) {
    EXPECT_EQ(temperature_factor(228.0f), 0.260319948f);
    EXPECT_EQ(format_free(temperature_factor(228.0f)), " .2603199 ");
    StockFrictionRun run = friction_run(3485.0f, 5.0f, 542.0f);
    compute_stock_friction(run);
    EXPECT_EQ(run.total_head, 72.0458755f);
}

TEST(Kelmosa2Tables, StockSevenKeepsItsOwnK) {
    StockFrictionRun run;
    select_stock(run, 7);
    EXPECT_EQ(run.coefficients.k, 9.399999f);
    EXPECT_NE(run.coefficients.k, 9.4f);
    EXPECT_EQ(run.coefficients.description, "Long fibered kraft, dried and re-pulped");
}

TEST(Kelmosa2Calculation, RegionsOfTheFrictionCurve) {
    enum Vf { AtVMax, AtV };
    struct Case {
        const char* name;
        float Q, C, L;
        float VMAX, V, VW;
        Vf vf;
        float HL, total, velocity_head;  // velocity head < 0: not checked
        bool note;
    };
    const Case cases[] = {
        {"flat", 3485.0f, 5.0f, 542.0f, 9.95f, 13.11f, 38.07f, AtVMax, 13.29f, 72.05f, 2.67f, false},
        {"ascending", 500.0f, 5.0f, 542.0f, 9.95f, 1.88f, 38.07f, AtV, 7.93f, 42.99f, 0.05f, true},
        {"water line", 3200.0f, 2.0f, 1000.0f, 2.52f, 12.04f, 10.56f, AtV, 2.41f, 24.07f, -1.0f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StockFrictionRun run = friction_run(c.Q, c.C, c.L);
        compute_stock_friction(run);
        EXPECT_NEAR(run.VMAX, c.VMAX, 0.005f);
        EXPECT_NEAR(run.V, c.V, 0.005f);
        EXPECT_NEAR(run.VW, c.VW, 0.005f);
        EXPECT_EQ(run.Vf, c.vf == AtVMax ? run.VMAX : run.V);
        EXPECT_NEAR(run.HL, c.HL, 0.005f);
        EXPECT_NEAR(run.total_head, c.total, 0.005f);
        if (c.velocity_head >= 0.0f) {
            EXPECT_NEAR(run.velocity_head, c.velocity_head, 0.005f);
        }
        EXPECT_EQ(velocity_below_v_max(run), c.note);
    }
}

TEST(Kelmosa2Calculation, GroundwoodStocksHaveNoFlatRegion) {
    // V MAX equals V WATER, so any velocity above V MAX is on the water line.
    for (int stock = 9; stock <= 13; ++stock) {
        SCOPED_TRACE(stock);
        StockFrictionRun run = friction_run(3485.0f, 2.0f, 100.0f, 10.42f, stock);
        compute_stock_friction(run);
        EXPECT_EQ(run.VMAX, run.VW);
        ASSERT_GT(run.V, run.VW);
        EXPECT_EQ(run.Vf, run.V);
        StockFrictionRun water = friction_run(3485.0f, 2.0f, 100.0f, 10.42f, 2);
        water.C = 0.5f;  // stock 2 at a thin consistency is on its water line too
        compute_stock_friction(water);
        EXPECT_FLOAT_EQ(run.HL, water.HL);
    }
}

TEST(Kelmosa2Faults, EachStepRaisesItsCode) {
    constexpr float huge = std::numeric_limits<float>::max();
    struct Case {
        const char* name;
        float Q, D, C, L;
        int step;  // 0 V MAX, 1 V, 2 V WATER, 3 HL, 4 total, 5 velocity head
        int code;
    };
    const Case cases[] = {
        {"negative consistency", 3485.0f, 10.42f, -5.0f, 542.0f, 0, IllegalFunctionCall},
        {"zero diameter", 3485.0f, 0.0f, 5.0f, 542.0f, 1, DivisionByZero},
        {"velocity overflow", 3e38f, 0.5f, 5.0f, 542.0f, 1, Overflow},
        {"negative diameter", 3485.0f, -10.42f, 5.0f, 542.0f, 3, IllegalFunctionCall},
        {"negative flow", -3485.0f, 10.42f, 5.0f, 542.0f, 3, IllegalFunctionCall},
        {"total overflow", 3485.0f, 2.0f, 5.0f, huge, 4, Overflow},
        {"velocity head overflow", 4.9e32f, 1e6f, 5.0f, 1.0f, 5, Overflow},
    };
    float (*const steps[])(StockFrictionRun&) = {compute_v_max,      compute_actual_velocity,
                                                 compute_v_water,    compute_head_loss,
                                                 compute_total_head, compute_velocity_head};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StockFrictionRun run = friction_run(c.Q, c.C, c.L, c.D);
        int step = 0, code = 0;
        try {
            for (; step < 6; ++step) steps[step](run);
        } catch (const RunTimeError& e) {
            code = e.code;
        }
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(code, c.code);
    }
}
