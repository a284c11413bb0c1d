// The six programs' charts from small sets of report values: what each page describes, that
// it draws with every text clear of the others, and that its texts read back from its PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "kit/report_chart.h"
#include "rules/format.h"
#include "tests/chart_check.h"

using namespace tavlor;
using namespace chart_check;

namespace {

// The charts below share this heading. Its three texts come back in the titles behind "CLIENT - ",
// "DESCRIPTION - " and "DATE - ", so a change here must be matched in the tests that look for
// those lines.
const ChartHeading Heading{"NORTH RIVER PAPER CO.", "MAIN HEADER", "12-22-2026"};

std::vector<ChartPoint> points_of(const ChartSeries& series) { return series.points; }

// Compares in order, so the same points in another sequence are unequal. The sizes are checked
// first, which keeps b[k] in range, and the coordinates may differ by rounding up to 1e-9.
bool same_points(const std::vector<ChartPoint>& a, const std::vector<ChartPoint>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::abs(a[k].x - b[k].x) > 1e-9 || std::abs(a[k].y - b[k].y) > 1e-9) return false;
    return true;
}

// The whole line must match, not a part of it: a title with extra words round the expected text
// counts as missing.
bool in_title(const ChartPage& page, const std::string& line) {
    for (const std::string& title : page.title)
        if (title == line) return true;
    return false;
}

// A red ring round the point: its pixels at the ring's radius, left and right of it.
bool ringed(const Drawn& drawn, ChartPoint at) {
    // The position is a place on the drawn page, as place() gives it, not a pair of data values.
    // One red pixel on either side is enough, so something drawn over the other side does not hide
    // the ring from the check.
    for (double side : {-4.5, 4.5}) {
        const Colour c = drawn.at(at.x + side, at.y);
        if (c.red > 150 && c.green < 100 && c.blue < 100) return true;
    }
    return false;
}

std::string pdf_text(const ChartPage& page) {
    // The folder must live until pdftotext has run, as the PDF lies in it; the text is returned as
    // a string and does not depend on it. The tool's own errors are thrown away, so a failed read
    // shows up as texts missing from the result.
    TemporaryFolder folder;
    const std::string pdf = (folder.path / "chart.pdf").string();
    EXPECT_EQ(write_chart_file(page, pdf), "");
    return output_of("pdftotext -layout " + quoted(pdf) + " - 2>/dev/null");
}

// Takes TAVLOR_PAPER out of the environment before a test runs, so that the caller's choice of
// paper does not reach the charts. The variable stays unset for the rest of the process.
class ReportCharts : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("TAVLOR_PAPER"); }
};

// Three points of a steam line, the middle one with a warning.
std::vector<SteamLinePoint> steam_line_points() {
    // A point is its length, pressure, velocity, sonic velocity and whether it raised a warning.
    // The pressures and velocities differ from point to point, so a series built from the wrong
    // field or in the wrong order fails the comparisons.
    return {{0, 1350, 6857, 90000, false}, {100, 1346.98, 6873, 90100, true}, {200, 1343.9, 6890, 90200, false}};
}

}  // namespace

TEST_F(ReportCharts, SteamLineShowsPressureOverVelocityWithTheirLimits) {
    // The pipe is the text handed to the chart and pipe_line the title line it must become.
    // Capability 1 reads that text as a nominal size, capability 2 as an inside diameter.
    struct Case {
        const char* name;
        int capability;
        std::string pipe, pipe_line;
        bool warnings;
    };
    for (const Case& c : {Case{"selected size", 1, "12", "NOMINAL PIPE SIZE 12 INCHES", true},
                          Case{"pre-selected diameter", 2, "12.5", "PRE-SELECTED PIPE ID = 12.5 INCHES", true},
                          Case{"no warning", 1, "12", "NOMINAL PIPE SIZE 12 INCHES", false}}) {
        SCOPED_TRACE(c.name);
        SteamLineChart line{Heading, c.capability, c.pipe, 1325, steam_line_points()};
        // The middle point is the one with a warning, so clearing its flag leaves a line without
        // any: no marks, no rings and no note about warnings.
        if (!c.warnings) line.points[1].warning = false;
        const ChartPage page = steam_line_chart(line);
        EXPECT_EQ(page.title.front(), "KELSUMO - STEAM LINE SIZING");
        EXPECT_TRUE(in_title(page, c.pipe_line));
        EXPECT_TRUE(in_title(page, "CLIENT - NORTH RIVER PAPER CO."));
        EXPECT_TRUE(in_title(page, "DESCRIPTION - MAIN HEADER"));
        EXPECT_TRUE(in_title(page, "DATE - 12-22-2026"));
        // An assertion that ends the test, here and at the later size checks, because the lines
        // that follow index into the vector.
        ASSERT_EQ(page.panels.size(), 2u);
        const ChartPanel& pressure = page.panels[0];
        const ChartPanel& velocity = page.panels[1];
        EXPECT_EQ(pressure.x.title, "EQUIVALENT LENGTH (FEET)");
        EXPECT_EQ(pressure.y.title, "PRESSURE (PSIG)");
        EXPECT_EQ(velocity.y.title, "VELOCITY (FT/MIN)");
        ASSERT_EQ(pressure.series.size(), 1u);
        EXPECT_TRUE(same_points(points_of(pressure.series[0]), {{0, 1350}, {100, 1346.98}, {200, 1343.9}}));
        ASSERT_EQ(velocity.series.size(), 2u);
        EXPECT_TRUE(same_points(points_of(velocity.series[0]), {{0, 6857}, {100, 6873}, {200, 6890}}));
        EXPECT_TRUE(velocity.series[1].dashed);
        // The dashed limit is worked out point by point from the sonic velocity: 20% of 90000,
        // 90100 and 90200 is 18000, 18020 and 18040. It therefore slopes along the line and is a
        // series, not a level limit.
        EXPECT_TRUE(same_points(points_of(velocity.series[1]), {{0, 18000}, {100, 18020}, {200, 18040}}));
        // The minimum end pressure of 1325 is passed in both capabilities, but it belongs to
        // sizing a pipe. With a pre-selected diameter the chart must leave it out.
        if (c.capability == 1) {
            ASSERT_EQ(pressure.limits.size(), 1u);
            EXPECT_EQ(pressure.limits[0].y, 1325);
            EXPECT_EQ(pressure.limits[0].label, "MINIMUM END PRESSURE 1325 PSIG");
        } else {
            EXPECT_TRUE(pressure.limits.empty());
        }
        // The warned point is marked in both panels at the same length of 100 feet, with the value
        // of that panel: 1346.98 for pressure and 6873 for velocity.
        const std::vector<ChartPoint> marked_pressure = c.warnings ? std::vector<ChartPoint>{{100, 1346.98}} : std::vector<ChartPoint>{};
        const std::vector<ChartPoint> marked_velocity = c.warnings ? std::vector<ChartPoint>{{100, 6873}} : std::vector<ChartPoint>{};
        EXPECT_TRUE(same_points(pressure.marked, marked_pressure));
        EXPECT_TRUE(same_points(velocity.marked, marked_velocity));

        // A new drawing for each case, so that texts and pixels of an earlier one cannot satisfy
        // these checks. The layout and the pixels may be read only after draw() has filled them.
        Drawn drawn;
        draw(page, drawn);
        expect_clear(drawn.layout);
        expect_off_lines(drawn.layout, page);
        EXPECT_TRUE(drawn.layout.skipped.empty());
        EXPECT_TRUE(has_text(drawn.layout, "20% OF SONIC VELOCITY"));
        EXPECT_EQ(has_text(drawn.layout, "RAISED A WARNING: SEE THE REPORT'S NOTES"), c.warnings);
        for (std::size_t k = 0; k < 2; ++k) {
            const ChartPanel& panel = page.panels[k];
            // Data values are turned into page positions with the axes of the panel as drawn.
            // Point 1 carries the warning and point 2 never does, so the pair shows both that a
            // ring appears and that it stays off plain points.
            const ChartPoint warned = place(drawn.layout.panels[k], panel.series[0].points[1]);
            const ChartPoint plain = place(drawn.layout.panels[k], panel.series[0].points[2]);
            EXPECT_EQ(ringed(drawn, warned), c.warnings) << "panel " << k;
            EXPECT_FALSE(ringed(drawn, plain)) << "panel " << k;
        }
    }
}

namespace {

// What sets one pressure-drop table program's chart apart from another's. When limit_on_loss is
// true the upper panel shows the loss, and when false the velocity; the allowed value is drawn in
// the upper panel either way.
struct TableProgram {
    const char* name;
    std::function<ChartPage(const FlowTableChart&)> chart;
    const char *title, *flow, *upper, *lower, *limit;
    bool limit_on_loss;
};

// Built once, on the first call, and kept until the program ends, so the reference returned stays
// valid for the callers' loops.
const std::vector<TableProgram>& table_programs() {
    static const std::vector<TableProgram> programs{
        {"KELVIRAN", steam_table_chart, "KELVIRAN - STEAM PRESSURE-DROP TABLE", "FLOW RATE (LBS/HR)",
         "PRESSURE DROP (PSI/100 FT)", "VELOCITY (FT/MIN)", "ALLOWED DROP .75 PSI/100 FT", true},
        {"KELFIRNE", gas_table_chart, "KELFIRNE - GAS PRESSURE-DROP TABLE", "FLOW RATE (SCFH)",
         "PRESSURE DROP (PSI/100 FT)", "VELOCITY (FT/MIN)", "ALLOWED DROP .75 PSI/100 FT", true},
        {"KELDAPON", liquid_table_chart, "KELDAPON - LIQUID PRESSURE-DROP TABLE", "FLOW RATE (GPM)", "VELOCITY (FPS)",
         "FRICTION HEAD LOSS (FT/100 FT)", "ALLOWED VELOCITY .75 FPS", false},
    };
    return programs;
}

// Six rows in three runs of one size each.
FlowTableChart small_table() {
    // A row is its flow, size, loss and velocity. The runs have two, three and one rows; the last
    // shows that a size with a single row still gets its own series, shade and label. The expected
    // row numbers in the test below depend on this order.
    return {Heading,
            0.75,
            {{10, "1/2", 0.1, 0.2}, {25, "1/2", 0.6, 0.5}, {50, "3/4", 0.3, 0.3},
             {75, "3/4", 0.5, 0.45}, {100, "3/4", 0.7, 0.6}, {125, "1", 0.4, 0.35}}};
}

// The whole steam series, the size stepping up through all 21 table sizes, each run's drop
// rising to the allowed one exactly: the axes' edges reached at both ends and at the top.
FlowTableChart largest_size_table() {
    PipeSizes standard{};
    load_standard_pipe_table(standard);
    // The division drops the remainder, and the min below gives the rows left over to the largest
    // size. With 45 rows and 21 sizes, per_size is 2: rows 0 and 1 get size 1, rows 40 and 41 size
    // 21, and rows 42 to 44, which would come to 22 and 23, stay at 21. There must be at least as
    // many rows as sizes, or per_size is 0 and divides by zero.
    const std::size_t rows = SteamFlowRates.size(), per_size = rows / LargestTableSize;
    std::vector<std::size_t> sizes;
    for (std::size_t k = 0; k < rows; ++k) sizes.push_back(std::min<std::size_t>(k / per_size + 1, LargestTableSize));
    FlowTableChart table{Heading, 0.75, {}};
    for (std::size_t k = 0; k < rows; ++k) {
        // The sizes never go down, so equal ones stand together and the first match is the start
        // of the run.
        const auto first = std::find(sizes.begin(), sizes.end(), sizes[k]) - sizes.begin();
        const auto count = std::count(sizes.begin(), sizes.end(), sizes[k]);
        // The row's place in its run as a fraction that ends at exactly 1. In a run of four the
        // steps are 0.25, 0.5, 0.75 and 1, giving drops of 0.1875, 0.375, 0.5625 and 0.75 and
        // velocities of 3000 to 6000. The casts keep the subtraction signed, as first is.
        const double step = static_cast<double>(static_cast<std::ptrdiff_t>(k) - first + 1) / static_cast<double>(count);
        table.rows.push_back({SteamFlowRates[k], standard[sizes[k]].label, 0.75 * step, 2000 + 4000 * step});
    }
    return table;
}

}  // namespace

TEST_F(ReportCharts, PressureDropTablesDrawEachSizesRunInItsShade) {
    for (const TableProgram& program : table_programs()) {
        SCOPED_TRACE(program.name);
        const FlowTableChart table = small_table();
        const ChartPage page = program.chart(table);
        EXPECT_EQ(page.title.front(), program.title);
        ASSERT_EQ(page.panels.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const ChartPanel& panel = page.panels[k];
            // True when this panel shows the loss. With the limit on the loss that is panel 0;
            // with the limit on the velocity panel 0 compares true with false and shows the
            // velocity, and panel 1 compares false with false and shows the loss.
            const bool loss = (k == 0) == program.limit_on_loss;
            EXPECT_EQ(panel.x.title, program.flow);
            EXPECT_EQ(panel.x.scale, AxisScale::Logarithmic);
            EXPECT_EQ(panel.y.title, k == 0 ? program.upper : program.lower);
            ASSERT_EQ(panel.series.size(), 3u);
            // The point expected for a table row in this panel. It reads loss by reference, so it
            // follows the quantity chosen for the current panel.
            const auto value = [&](std::size_t row) {
                return ChartPoint{table.rows[row].flow, loss ? table.rows[row].loss : table.rows[row].velocity};
            };
            EXPECT_TRUE(same_points(panel.series[0].points, {value(0), value(1)}));
            EXPECT_TRUE(same_points(panel.series[1].points, {value(2), value(3), value(4)}));
            EXPECT_TRUE(same_points(panel.series[2].points, {value(5)}));
            ASSERT_EQ(panel.labels.size(), 3u);
            for (std::size_t run = 0; run < 3; ++run) {
                EXPECT_EQ(panel.series[run].shade, static_cast<int>(run));
                EXPECT_EQ(panel.labels[run].shade, static_cast<int>(run));
            }
            EXPECT_EQ(panel.labels[0].text, "1/2\"");
            // A run's label is anchored at its first row: row 2 is where the 3/4 inch run begins.
            EXPECT_TRUE(same_points({panel.labels[1].at}, {value(2)}));
            EXPECT_EQ(panel.labels[2].text, "1\"");
        }
        ASSERT_EQ(page.panels[0].limits.size(), 1u);
        EXPECT_EQ(page.panels[0].limits[0].y, 0.75);
        EXPECT_EQ(page.panels[0].limits[0].label, program.limit);
        EXPECT_TRUE(page.panels[1].limits.empty());

        // Every row's dot in its run's shade, on the logarithmic flow axis.
        Drawn drawn;
        draw(page, drawn);
        expect_clear(drawn.layout);
        expect_off_lines(drawn.layout, page);
        EXPECT_TRUE(drawn.layout.skipped.empty());
        for (std::size_t k = 0; k < 2; ++k)
            for (const ChartSeries& run : page.panels[k].series)
                for (ChartPoint p : run.points) {
                    // The last argument places the flow on a logarithmic axis, as the panels here
                    // have. Without it the flows from 10 to 125 would be looked up at linear
                    // positions, away from their dots.
                    const ChartPoint at = place(drawn.layout.panels[k], p, true);
                    EXPECT_TRUE(near(drawn.at(at.x, at.y), as_colour(chart_shade(run.shade)))) << p.x << ", panel " << k;
                }
    }
}

// One row; every size up to the largest with values at the axes' edges: drawn clear, the
// first and last sizes named.
TEST_F(ReportCharts, PressureDropTablesAtTheirExtremesDrawClear) {
    // A copy cut down to its first row, with flow 10 and size 1/2, so the first and last sizes
    // looked for below are the same label.
    FlowTableChart one_row = small_table();
    one_row.rows.resize(1);
    const FlowTableChart largest = largest_size_table();
    for (const TableProgram& program : table_programs()) {
        SCOPED_TRACE(program.name);
        // The two tables are visited through pointers, without copying them; both outlive the
        // loop.
        for (const FlowTableChart* table : std::vector<const FlowTableChart*>{&one_row, &largest}) {
            const ChartPage page = program.chart(*table);
            Drawn drawn;
            draw(page, drawn);
            expect_clear(drawn.layout);
            expect_off_lines(drawn.layout, page);
            // Labels between the ends may be left out when 21 sizes crowd the page, so this test
            // does not ask for an empty skipped list as the others do. The end sizes and the
            // limit's label must be there.
            EXPECT_TRUE(has_text(drawn.layout, table->rows.front().size + "\""));
            EXPECT_TRUE(has_text(drawn.layout, table->rows.back().size + "\""));
            EXPECT_TRUE(has_text(drawn.layout, program.limit));
            // The single flow of 10 would give an axis with no width if it were both ends, and the
            // axis is expected to begin at 1. The full series begins at 10.
            EXPECT_EQ(drawn.layout.panels[0].x_low, table->rows.size() == 1 ? 1 : 10);
        }
    }
}

TEST_F(ReportCharts, StockSizingBarsCarryTheirHeadLoss) {
    // The two numbers after the heading are the velocity band, 3.5 to 9 FPS. A size is then its
    // diameter, velocity and head loss; the first and last bars stand at the band's two ends.
    const StockSizingChart sizing{Heading, 3.5, 9, {{2.5, 9, 123.456}, {14, 4.5, 1.28}, {16, 3.5, 1234.567}}};
    const ChartPage page = stock_sizing_chart(sizing);
    EXPECT_EQ(page.title.front(), "KELMOSA1 - PAPER-STOCK LINE SIZING");
    ASSERT_EQ(page.panels.size(), 1u);
    const ChartPanel& panel = page.panels[0];
    EXPECT_EQ(panel.x.categories, (std::vector<std::string>{"2.5", "14.0", "16.0"}));
    EXPECT_EQ(panel.y.title, "VELOCITY (FPS)");
    ASSERT_EQ(panel.bars.size(), 3u);
    // Head losses are rounded to two decimals, 123.456 to 123.46. The leading % marks a number too
    // wide for its field, as BASIC's PRINT USING does: 1234.567 has one digit too many before the
    // point.
    const std::vector<std::string> texts{"123.46", "1.28", "%1234.57"};
    for (std::size_t k = 0; k < 3; ++k) {
        // Bars stand at their category's number, counted from 1, not at the pipe size, so uneven
        // steps between sizes do not change their spacing.
        EXPECT_EQ(panel.bars[k].x, static_cast<double>(k + 1));
        EXPECT_EQ(panel.bars[k].low, 0);
        EXPECT_EQ(panel.bars[k].high, sizing.sizes[k].velocity);
        EXPECT_EQ(panel.bars[k].text, texts[k]);
    }
    ASSERT_EQ(panel.limits.size(), 2u);
    EXPECT_EQ(panel.limits[0].label, "MINIMUM VELOCITY 3.5 FPS");
    EXPECT_EQ(panel.limits[1].label, "MAXIMUM VELOCITY 9 FPS");
    // The bars reach the band's two lines, the top one at the axis's edge; a list of all
    // fifteen sizes has as many bars side by side.
    StockSizingChart all{Heading, 1, 20, {}};
    // The sizes run from 2.5 to 23.5 and the velocities from 1 to exactly 20, the ends of the
    // band, while the head losses fall from 100 to about 6.67.
    for (int k = 0; k < 15; ++k) all.sizes.push_back({2.5 + 1.5 * k, 1 + 19.0 * k / 14, 100.0 / (k + 1)});
    for (const StockSizingChart* chart : std::vector<const StockSizingChart*>{&sizing, &all}) {
        Drawn drawn;
        const ChartPage drawn_page = stock_sizing_chart(*chart);
        draw(drawn_page, drawn);
        expect_clear(drawn.layout);
        expect_off_lines(drawn.layout, drawn_page);
        EXPECT_TRUE(drawn.layout.skipped.empty());
        for (const ChartBar& bar : drawn_page.panels[0].bars) {
            EXPECT_TRUE(has_text(drawn.layout, bar.text)) << bar.text;
            // A spot on the bar's centre line at 30% of its height. Any colour but the page's
            // white there shows that the bar was filled.
            const ChartPoint inside = place(drawn.layout.panels[0], {bar.x, bar.high * 0.3});
            EXPECT_NE(drawn.at(inside.x, inside.y), White) << bar.text;
        }
    }
}

TEST(StockFrictionVelocities, SpanTheCorrelationWithItsThreeVelocities) {
    struct Case {
        const char* name;
        double v_max, v_water, velocity, top;
    };
    for (const Case& c : {Case{"flat region", 9.95, 38.07, 13.11, 1.25 * 38.07},
                          Case{"water region", 2.52, 10.56, 12.04, 1.25 * 12.04},
                          Case{"no flat region", 10.556, 10.556, 5, 1.25 * 10.556},
                          Case{"nothing to show", 0, 0, 0, 1}}) {
        SCOPED_TRACE(c.name);
        const std::vector<double> velocities = stock_friction_velocities(c.v_max, c.v_water, c.velocity);
        ASSERT_GE(velocities.size(), 100u);
        EXPECT_GT(velocities.front(), 0);
        EXPECT_LT(velocities.front(), c.top / 50);
        EXPECT_NEAR(velocities.back(), c.top, 1e-9);
        EXPECT_TRUE(std::is_sorted(velocities.begin(), velocities.end()));
        // Looks at neighbours only, which is enough once the list is known to be sorted: together
        // the two checks mean strictly rising.
        EXPECT_EQ(std::adjacent_find(velocities.begin(), velocities.end()), velocities.end());
        for (double given : {c.v_max, c.v_water, c.velocity})
            if (given > 0) {
                // Found by exact equality, so the given velocities must be in the list unrounded,
                // for the curve to have a point right at its bends and at the operating point.
                // Where V MAX equals V WATER the shared value must still occur once.
                EXPECT_EQ(std::count(velocities.begin(), velocities.end(), given), 1) << given;
            }
    }
}

namespace {

// A curve of the correlation's shape: rising to V MAX, flat to V WATER, the water line above.
StockFrictionChart friction_chart(double v_max, double v_water, double velocity) {
    // The head loss and the curve start as 0 and empty and are filled in below, once the curve's
    // function exists.
    StockFrictionChart chart{Heading, "Long fibered kraft, never dried - freeness = 725", v_max, v_water, velocity, 0, {}};
    // The cases are tried in order, so the flat part needs a velocity above V MAX and below V
    // WATER: with 9.95 and 38.07, 13.11 gives 4 x sqrt(9.95), about 12.62. When the two are equal
    // the flat part vanishes, and 12.04 against 10.556 gives the water value 0.02 x 12.04 squared,
    // about 2.90.
    const auto stock = [&](double v) { return v <= v_max ? 4 * std::sqrt(v) : v < v_water ? 4 * std::sqrt(v_max) : 0.02 * v * v; };
    for (double v : stock_friction_velocities(v_max, v_water, velocity)) chart.curve.push_back({v, stock(v), 0.02 * v * v});
    // Taken from the same function as the curve, so the operating point lies on the drawn line.
    chart.head_loss = stock(velocity);
    return chart;
}

}  // namespace

TEST_F(ReportCharts, StockFrictionMarksItsVelocitiesAndTheOperatingPoint) {
    // The cases put the actual velocity between the other two, below V MAX, above both where they
    // coincide, and exactly on V WATER. Where two marks share an x their labels compete for the
    // same room, yet both must be drawn.
    struct Case {
        const char* name;
        double v_max, v_water, velocity;
    };
    // The worked example at low flow: its actual velocity's label, right of its line, would run
    // across V MAX's.
    for (const Case& c : {Case{"flat region", 9.95, 38.07, 13.11}, Case{"below V MAX", 9.95, 38.07, 1.88},
                          Case{"V MAX at V WATER", 10.556, 10.556, 12.04}, Case{"at the top", 2.5, 10, 10},
                          Case{"the worked example at low flow", 9.950502, 38.07308, 1.8811638}}) {
        SCOPED_TRACE(c.name);
        const StockFrictionChart friction = friction_chart(c.v_max, c.v_water, c.velocity);
        const ChartPage page = stock_friction_chart(friction);
        EXPECT_EQ(page.title.front(), "KELMOSA2 - PAPER-STOCK FRICTION LOSS");
        EXPECT_TRUE(in_title(page, "Long fibered kraft, never dried - freeness = 725"));
        ASSERT_EQ(page.panels.size(), 1u);
        const ChartPanel& panel = page.panels[0];
        EXPECT_EQ(panel.x.title, "VELOCITY (FPS)");
        EXPECT_EQ(panel.y.title, "FRICTION HEAD LOSS (FT/100 FT)");
        ASSERT_EQ(panel.marks.size(), 3u);
        EXPECT_EQ(panel.marks[0].x, c.v_max);
        EXPECT_EQ(panel.marks[1].x, c.v_water);
        EXPECT_EQ(panel.marks[2].x, c.velocity);
        // The picture pads the number to its full width, so 2.5 comes out with a blank in front,
        // which the label does not carry. It also rounds to one decimal: 9.950502 is labelled
        // 10.0.
        std::string v_max = format_picture("##.#", c.v_max);
        v_max.erase(0, v_max.find_first_not_of(' '));
        EXPECT_EQ(panel.marks[0].label, "V MAX " + v_max + " FPS");
        ASSERT_EQ(panel.series.size(), 2u);
        EXPECT_TRUE(panel.series[0].dashed);  // the water line
        EXPECT_FALSE(panel.series[1].dashed);
        EXPECT_EQ(panel.series[1].points.size(), friction.curve.size());
        // The operating point is marked at the actual velocity with the chart's own head loss, the
        // same place the ring is looked for on the drawing.
        EXPECT_TRUE(same_points(panel.marked, {{c.velocity, friction.head_loss}}));

        Drawn drawn;
        draw(page, drawn);
        expect_clear(drawn.layout);
        expect_off_lines(drawn.layout, page);
        for (const ChartMark& mark : panel.marks) EXPECT_TRUE(has_text(drawn.layout, mark.label)) << mark.label;
        EXPECT_TRUE(has_text(drawn.layout, panel.labels.front().text));
        EXPECT_TRUE(ringed(drawn, place(drawn.layout.panels[0], panel.marked.front())));
    }
}

// Each program's chart as a PDF: its titles, axis titles and labels are real text.
TEST_F(ReportCharts, EveryChartReadsBackAsText) {
    struct Case {
        const char* name;
        ChartPage page;
        std::vector<std::string> texts;
    };
    // The large steam table is used here because its flows reach 1,000,000, which tests the
    // thousands commas on the axis. Limit labels are written without them, as in 1325.
    const std::vector<Case> cases{
        {"KELSUMO", steam_line_chart({Heading, 1, "12", 1325, steam_line_points()}),
         {"KELSUMO - STEAM LINE SIZING", "PRESSURE (PSIG)", "EQUIVALENT LENGTH (FEET)", "MINIMUM END PRESSURE 1325 PSIG",
          "20% OF SONIC VELOCITY", "1,350"}},
        {"KELVIRAN", steam_table_chart(largest_size_table()),
         {"FLOW RATE (LBS/HR)", "PRESSURE DROP (PSI/100 FT)", "1,000,000", "ALLOWED DROP .75 PSI/100 FT", "1/2\""}},
        {"KELDAPON", liquid_table_chart(small_table()), {"FLOW RATE (GPM)", "FRICTION HEAD LOSS (FT/100 FT)", "3/4\""}},
        {"KELFIRNE", gas_table_chart(small_table()), {"FLOW RATE (SCFH)", "VELOCITY (FT/MIN)"}},
        {"KELMOSA1", stock_sizing_chart({Heading, 3.5, 9, {{14, 4.5, 1.28}}}),
         {"NOMINAL PIPE SIZE (IN.)", "14.0", "1.28", "MAXIMUM VELOCITY 9 FPS"}},
        {"KELMOSA2", stock_friction_chart(friction_chart(9.96, 38.07, 13.11)),
         {"V MAX 10.0 FPS", "V WATER 38.1 FPS", "ACTUAL VELOCITY 13.1 FPS", "THE OPERATING POINT", "WATER LINE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = pdf_text(c.page);
        for (const std::string& expected : c.texts) EXPECT_NE(text.find(expected), std::string::npos) << expected;
        for (const char* line : {"CLIENT - NORTH RIVER PAPER CO.", "DESCRIPTION - MAIN HEADER", "DATE - 12-22-2026"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
        // No number may fall into exponent form, such as 1e+06 in place of 1,000,000.
        EXPECT_EQ(text.find("e+"), std::string::npos);
    }
}
