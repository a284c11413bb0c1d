// Stock line sizing: the velocity scan over the stainless Schedule 10 sizes, its three
// endings without a result list, and the head loss by stock factor.
#include <gtest/gtest.h>

#include <cmath>

#include "programs/kelmosa1_calculation.h"
#include "raised.h"
#include "rules/errors.h"
#include "rules/format.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

StockSizingRun sizing_run(float K, float Q, float C, float Vmax, float Vmin) {
    StockSizingRun run;
    run.K = K;
    run.Q = Q;
    run.C = C;
    run.Vmax = Vmax;
    run.Vmin = Vmin;
    return run;
}

// Stock factor 0.9, 3485 gpm at 5 per cent, band 1.75 to 9 ft/s.
StockSizingRun worked_example() { return sizing_run(0.9f, 3485.0f, 5.0f, 9.0f, 1.75f); }

}  // namespace

TEST(Kelmosa1Scan, WorkedExampleListsFiveSizes) {
    StockSizingRun run = worked_example();
    ASSERT_EQ(scan_stock_sizes(run), StockScanEnd::SizesListed);
    EXPECT_EQ(run.count, 5);
    compute_listed_head_losses(run);

    struct Row {
        int row;
        float V, HL;  // HL 0: not listed, so no loss is computed
        bool listed;
    };
    const Row rows[] = {
        {7, 13.11f, 0.0f, false},  {8, 9.27f, 0.0f, false},   {9, 7.67f, 15.42f, true},
        {10, 5.83f, 11.63f, true}, {11, 4.58f, 9.07f, true},  {12, 3.72f, 7.31f, true},
        {13, 2.58f, 5.01f, true},  {14, 1.65f, 0.0f, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(sch10_row(r.row).nominal_size);
        EXPECT_NEAR(run.V[r.row - 1], r.V, 0.005f);
        EXPECT_EQ(stock_row_listed(run, r.row), r.listed);
        EXPECT_NEAR(run.HL[r.row - 1], r.HL, 0.005f);
    }
}

TEST(Kelmosa1Scan, BandBoundsAreInclusive) {
    StockSizingRun probe = worked_example();
    scan_stock_sizes(probe);
    // The band exactly from the 24-inch to the 14-inch velocity still lists all five.
    StockSizingRun run = sizing_run(0.9f, 3485.0f, 5.0f, probe.V[8], probe.V[12]);
    ASSERT_EQ(scan_stock_sizes(run), StockScanEnd::SizesListed);
    EXPECT_EQ(run.count, 5);
    run = sizing_run(0.9f, 3485.0f, 5.0f, std::nextafter(probe.V[8], 0.0f), probe.V[12]);
    scan_stock_sizes(run);
    EXPECT_EQ(run.count, 4);
}

TEST(Kelmosa1Scan, EndingsWithoutResultList) {
    struct Case {
        const char* name;
        float Q, Vmax, Vmin;
        StockScanEnd end;
        int quoted_row;     // the velocity the failure screen quotes
        float quoted;
        int rows_scanned;   // rows beyond it keep V = 0
        int count;
    };
    const Case cases[] = {
        {"2-inch below Vmin", 1.0f, 9.0f, 1.75f, StockScanEnd::MinimumVelocityFailure, 1, 0.0878f, 1, 0},
        {"36-inch above Vmax", 100000.0f, 9.0f, 1.75f, StockScanEnd::MaximumVelocityFailure, 15,
         32.64f, 15, 0},
        // 16 inch gives 5.5 ft/s and 18 inch 4.32: the band falls between them.
        {"band between sizes", 3286.7f, 5.2f, 5.1f, StockScanEnd::NoSize, 10, 5.5f, 15, 0},
        // The 36-inch velocity is still 0 at the first row, and 0 exceeds a negative Vmax.
        {"negative Vmax", -100.0f, -1.0f, -50.0f, StockScanEnd::MaximumVelocityFailure, 15, 0.0f,
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StockSizingRun run = sizing_run(1.0f, c.Q, 4.0f, c.Vmax, c.Vmin);
        run.V.fill(99.0f);  // left over from somewhere else: the scan starts cleared
        EXPECT_EQ(scan_stock_sizes(run), c.end);
        EXPECT_EQ(run.count, c.count);
        EXPECT_NEAR(run.V[c.quoted_row - 1], c.quoted, 0.005f);
        for (int i = c.rows_scanned; i < Sch10SizeCount; ++i) EXPECT_EQ(run.V[i], 0.0f) << i;
    }
}

// Every number is single and every operation rounds to single: 5 gpm in the 2-inch size runs
// at .4389971 ft/s (.4389972 if the formula were rounded once), the worked example's 14-inch
// size loses 15.422087 ft per 100 ft (15.422088).
TEST(Kelmosa1Scan, WorkedInSinglePrecision) {
    EXPECT_EQ(flow_velocity(5.0f, 2.157f), 0.438997149f);
    EXPECT_EQ(format_free(flow_velocity(5.0f, 2.157f)), " .4389971 ");
    EXPECT_EQ(stock_factor_head_loss(3485.0f, 5.0f, 13.624f, 0.9f), 15.4220867f);
}

TEST(Kelmosa1HeadLoss, UserStockFactorZeroGivesZeroLosses) {
    StockSizingRun run = worked_example();
    run.K = 0.0f;
    scan_stock_sizes(run);
    compute_listed_head_losses(run);
    for (float hl : run.HL) EXPECT_EQ(hl, 0.0f);
}

TEST(Kelmosa1Faults, RaiseTheSystemCodes) {
    EXPECT_EQ(raised_code([] { flow_velocity(100.0f, 0.0f); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { flow_velocity(3e38f, 0.5f); }), Overflow);
    EXPECT_EQ(raised_code([] { stock_factor_head_loss(3485.0f, 5.0f, 13.624f, 3e38f); }), Overflow);
    EXPECT_EQ(raised_code([] { stock_factor_head_loss(3485.0f, -5.0f, 13.624f, 1.0f); }),
              IllegalFunctionCall);

    // A negative flow with a negative Vmin lists sizes whose loss is undefined.
    StockSizingRun run = sizing_run(1.0f, -3485.0f, 5.0f, 0.0f, -400.0f);
    ASSERT_EQ(scan_stock_sizes(run), StockScanEnd::SizesListed);
    EXPECT_EQ(run.count, 15);
    EXPECT_EQ(raised_code([&] { compute_listed_head_losses(run); }), IllegalFunctionCall);
}
