// The row searches of the steam, liquid and gas pressure-drop tables: complete and cut-off
// tables, the size index carried from row to row, the limit, and arithmetic faults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engineering/flow_table.h"
#include "engineering/gas.h"
#include "engineering/water.h"
#include "raised.h"
#include "rules/errors.h"
#include "rules/format.h"

using namespace tavlor;
using scenario::raised_code;

namespace {

// The standard sizes, with a larger size behind entry 21 that no search may reach.
PipeSizes standard_sizes() {
    PipeSizes sizes{};
    load_standard_pipe_table(sizes);
    sizes[22] = {"48", 47.0f};
    return sizes;
}

struct Table {
    std::vector<TableRow> rows;
    TableEnd end;
};

// Runs a search to its end, as a program printing row by row would.
template <typename Search>
Table run_table(Search search, const PipeSizes& sizes) {
    Table table;
    for (;;) {
        const TableStep step = next_row(search, sizes);
        if (const auto* row = std::get_if<TableRow>(&step)) {
            table.rows.push_back(*row);
            continue;
        }
        table.end = std::get<TableEnd>(step);
        // An ended search stays ended.
        EXPECT_EQ(std::get<TableEnd>(next_row(search, sizes)), table.end);
        return table;
    }
}

struct Expected {
    float flow;
    int size_index;
    double loss, loss_tolerance;
    double velocity, velocity_tolerance;
};

void expect_row(const TableRow& row, const Expected& e, const char* which) {
    EXPECT_EQ(row.flow, e.flow) << which;
    EXPECT_EQ(row.size_index, e.size_index) << which;
    EXPECT_NEAR(row.loss, e.loss, e.loss_tolerance) << which;
    EXPECT_NEAR(row.velocity, e.velocity, e.velocity_tolerance) << which;
}

LiquidTableSearch water_at(float t, float max_velocity, float roughness) {
    const WaterProperties w = *water_properties(t);
    return LiquidTableSearch{w.viscosity, w.specific_gravity, max_velocity, roughness};
}

}  // namespace

TEST(FlowTable, CompleteAndCutOffTables) {
    const PipeSizes sizes = standard_sizes();
    const struct {
        const char* name;
        std::function<Table()> run;
        std::size_t rows;
        Expected first, last;
        TableEnd end;
    } cases[] = {
        {"steam 125 psig 345 F, 0.75 psi",
         [&] { return run_table(start_steam_table(125, 345, 0.75f, 0.00015f), sizes); }, 88,
         {10, 1, 0.0455, 5e-5, 252, 0.5}, {1000000, 19, 0.56, 0.005, 11383, 0.5},
         TableEnd::SeriesComplete},
        {"steam 125 psig 345 F, 0.05 psi",
         [&] { return run_table(start_steam_table(125, 345, 0.05f, 0.00015f), sizes); }, 82,
         {10, 1, 0.0455, 5e-5, 252, 0.5}, {700000, 21, 0.0478, 5e-4, 4007, 0.5},
         TableEnd::LargestSizeExceeded},
        {"resin 1225 cP, SG 0.96, 3.5 ft/s, stainless",
         [&] { return run_table(LiquidTableSearch{1225, 0.96f, 3.5f, 0.000005f}, sizes); }, 78,
         {5, 2, 874.5, 0.05, 3.008, 5e-4}, {10000, 20, 0.522, 5e-4, 3.29, 0.005},
         TableEnd::LargestSizeExceeded},
        {"water 185 F, 10 ft/s, carbon steel",
         [&] { return run_table(water_at(185, 10, 0.00015f), sizes); }, 80,
         {5, 1, 23.42, 0.005, 5.279, 5e-4}, {25000, 20, 0.398, 5e-4, 8.2, 0.05},
         TableEnd::SeriesComplete},
        {"gas 250 psig 60 F, SG 0.75, 0.011 cP, 0.7 psi",
         [&] { return run_table(start_gas_table(250, 60, 0.75f, 0.011f, 0.7f, 0.00015f), sizes); },
         88, {600, 1, 0.124, 5e-4, 264, 0.5}, {6000000, 15, 0.585, 5e-4, 4384, 0.5},
         TableEnd::SeriesComplete},
        {"gas 0 psig 60 F, SG 0.75, 0.011 cP, 0.05 psi",
         [&] { return run_table(start_gas_table(0, 60, 0.75f, 0.011f, 0.05f, 0.00015f), sizes); },
         85, {600, 4, 0.0426, 5e-4, 965, 0.5}, {5250000, 21, 0.0494, 5e-4, 9447, 0.5},
         TableEnd::LargestSizeExceeded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Table table = c.run();
        ASSERT_EQ(table.rows.size(), c.rows);
        expect_row(table.rows.front(), c.first, "first row");
        expect_row(table.rows.back(), c.last, "last row");
        EXPECT_EQ(table.end, c.end);
        for (std::size_t k = 1; k < table.rows.size(); ++k)
            EXPECT_GE(table.rows[k].size_index, table.rows[k - 1].size_index) << k;
    }
}

TEST(FlowTable, SteamStateAndFirstLargerSize) {
    const SteamTableSearch search = start_steam_table(125, 345, 0.75f, 0.00015f);
    EXPECT_NEAR(search.specific_volume, 3.1827, 5e-5);
    EXPECT_NEAR(search.viscosity, 0.0169, 5e-5);
    const Table table = run_table(search, standard_sizes());
    EXPECT_EQ(table.rows[1].size_index, 1);  // 25 lb/h still in the 1/2 in. pipe
    EXPECT_EQ(table.rows[2].flow, 50.0f);    // 50 lb/h is the first to need the 3/4 in. pipe
    EXPECT_EQ(table.rows[2].size_index, 2);
}

// The search for each flow rate starts at the previous row's size and only moves up, even when
// a later entry is smaller than an earlier one; the position after a row is that row's size.
TEST(FlowTable, SizeIndexCarriesOverAndNeverGoesBack) {
    PipeSizes sizes = standard_sizes();
    sizes[2].inside_diameter = 10.0f;
    sizes[3].inside_diameter = 0.5f;
    LiquidTableSearch search{1, 1, 3.5f, 0.00015f};
    for (std::int16_t row_number = 1;; ++row_number) {
        const TableStep step = next_row(search, sizes);
        const auto* row = std::get_if<TableRow>(&step);
        if (!row) break;
        SCOPED_TRACE(row->flow);
        EXPECT_EQ(search.position.flow_index, row_number + 1);
        EXPECT_EQ(search.position.size_index, row->size_index);
        // 5 GPM is too fast for the 1/2 in. pipe (5.28 ft/s); up to 800 GPM the 10 in. entry
        // holds; from 900 GPM the smaller entries 3 to 12 are passed over to 12 in.
        if (row->flow < 900) {
            EXPECT_EQ(row->size_index, 2);
        } else {
            EXPECT_GE(row->size_index, 13);
        }
        if (row->flow == 900) {
            EXPECT_EQ(row->size_index, 13);
        }
    }
    // Once past it, the search never looks at entry 1 again: a diameter of 0 there now would
    // otherwise divide by zero.
    sizes[1].inside_diameter = 0.0f;
    LiquidTableSearch resumed{1, 1, 3.5f, 0.00015f, TablePosition{2, 2}};
    EXPECT_EQ(std::get<TableRow>(next_row(resumed, sizes)).size_index, 2);
}

template <typename Search>
int first_size(Search search, const PipeSizes& sizes) {
    return std::get<TableRow>(next_row(search, sizes)).size_index;
}

// The smallest single-precision limit that is not below a double-precision value.
float limit_at(double value) {
    const float rounded = static_cast<float>(value);
    return rounded >= value ? rounded : std::nextafter(rounded, 2.0f * rounded);
}

// A velocity exactly at the maximum accepts the size, the next float below does not. The
// drops are double precision: the smallest limit not below a drop accepts, the next below not.
TEST(FlowTable, LimitIsInclusive) {
    const PipeSizes sizes = standard_sizes();

    LiquidTableSearch liquid_open{1, 1, 100, 0};
    const float v = static_cast<float>(std::get<TableRow>(next_row(liquid_open, sizes)).velocity);
    EXPECT_EQ(first_size(LiquidTableSearch{1, 1, v, 0}, sizes), 1);
    EXPECT_EQ(first_size(LiquidTableSearch{1, 1, std::nextafter(v, 0.0f), 0}, sizes), 2);

    const auto steam = [](float limit) { return start_steam_table(125, 345, limit, 0.00015f); };
    SteamTableSearch steam_open = steam(100);
    const float dp = limit_at(std::get<TableRow>(next_row(steam_open, sizes)).loss);
    EXPECT_EQ(first_size(steam(dp), sizes), 1);
    EXPECT_EQ(first_size(steam(std::nextafter(dp, 0.0f)), sizes), 2);

    const auto gas = [](float limit) {
        return start_gas_table(250, 60, 0.75f, 0.011f, limit, 0.00015f);
    };
    GasTableSearch gas_open = gas(100);
    const float gas_dp = limit_at(std::get<TableRow>(next_row(gas_open, sizes)).loss);
    EXPECT_EQ(first_size(gas(gas_dp), sizes), 1);
    EXPECT_EQ(first_size(gas(std::nextafter(gas_dp, 0.0f)), sizes), 2);
}

// The liquid table works in single precision, each operation rounding to single, which shows
// where a value lies at a rounding boundary: 100 GPM in the 4 in. pipe runs at 2.5202553 ft/s
// (2.5202551 if the formula were rounded once), above a limit of 2.520255, so the table takes
// the 6 in. pipe; a laminar oil's head loss at 45 GPM is 349.14999 (349.15002) and prints 349.1.
TEST(FlowTable, LiquidRowsAreWorkedInSinglePrecision) {
    const PipeSizes sizes = standard_sizes();
    const auto row_at = [&sizes](LiquidTableSearch search, float flow) {
        for (;;) {
            const TableRow row = std::get<TableRow>(next_row(search, sizes));
            if (row.flow == flow) return row;
        }
    };
    EXPECT_EQ(flow_velocity(100, 4.026f), 2.5202553f);
    const LiquidTableSearch brine{1.2f, 1.1f, 2.520255f, 0.00015f};
    EXPECT_EQ(row_at(brine, 90).size_index, 9);  // 4 in.
    const TableRow at_limit = row_at(brine, 100);
    EXPECT_EQ(at_limit.size_index, 10);  // 6 in.
    EXPECT_EQ(at_limit.velocity, flow_velocity(100, 6.065f));

    const TableRow oil = row_at(LiquidTableSearch{712.5f, 1.6f, 9.8f, 0.000005f}, 45);
    EXPECT_EQ(oil.size_index, 4);  // 1 1/4 in.
    EXPECT_EQ(oil.loss, 349.149994f);
    EXPECT_EQ(format_picture("####.#", oil.loss), " 349.1");
}

TEST(FlowTable, ArithmeticFaultsRaiseRunTimeErrors) {
    PipeSizes zero = standard_sizes();
    zero[1].inside_diameter = 0.0f;  // typed on the line specification screen
    PipeSizes tiny = standard_sizes();
    tiny[1].inside_diameter = 1e-8f;

    EXPECT_EQ(raised_code([&] {
                  auto s = start_steam_table(125, 345, 0.75f, 0.00015f);
                  next_row(s, zero);
              }),
              DivisionByZero);
    EXPECT_EQ(raised_code([&] {
                  LiquidTableSearch s{1, 1, 3.5f, 0.00015f};
                  next_row(s, zero);
              }),
              DivisionByZero);
    EXPECT_EQ(raised_code([&] {
                  auto s = start_gas_table(250, 60, 0.75f, 0.011f, 0.7f, 0.00015f);
                  next_row(s, zero);
              }),
              DivisionByZero);
    // The head loss in a hair-thin pipe is beyond single precision.
    EXPECT_EQ(raised_code([&] {
                  LiquidTableSearch s{1225, 0.96f, 3.5f, 0.000005f};
                  next_row(s, tiny);
              }),
              Overflow);
}

TEST(GasReynoldsNumber, Values) {
    EXPECT_NEAR(gas_reynolds_number(600, 0.622f, 0.75f, 0.011f), 31701.3, 0.1);
    EXPECT_NEAR(gas_reynolds_number(6e6f, 15.25f, 0.75f, 0.011f), 1.2929955e7, 2);
    // Each operation in single precision; the formula rounded once would give 31701.2578.
    EXPECT_EQ(gas_reynolds_number(600, 0.622f, 0.75f, 0.011f), 31701.2559f);
    EXPECT_NEAR(gas_reynolds_number(600, 0.622f, -0.75f, 0.011f), -31701.3, 0.1);  // unchecked
    EXPECT_EQ(raised_code([] { gas_reynolds_number(600, 0, 0.75f, 0.011f); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { gas_reynolds_number(600, 0.622f, 0.75f, 0); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { gas_reynolds_number(1e30f, 1e-10f, 1, 1); }), Overflow);
}
