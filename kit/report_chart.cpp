// The six programs' chart pages. Numbers in texts are written as the reports write them: the
// same picture, or the free format, so a chart never says another value than its report.
#include "kit/report_chart.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "rules/format.h"

namespace tavlor {
namespace {

// A value through a report picture, without the blanks that align it.
std::string picture_text(std::string_view picture, double value) {
    std::string text = format_picture(picture, value);
    // For a text of blanks only, find_first_not_of gives npos and everything is erased. The next
    // line then gets npos + 1 = 0 and erases from the start of an empty string, which is valid.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Narrowed to float as column_item does for a number without a picture, so that both write the
// same digits.
std::string free_text(double value) { return number_text(static_cast<float>(value)); }

// The program's line must stay first: two of the charts insert a line of their own right after it.
std::vector<std::string> title_lines(std::string program, const ChartHeading& heading) {
    return {std::move(program), "CLIENT - " + heading.client, "DESCRIPTION - " + heading.description,
            "DATE - " + heading.date};
}

ChartAxis axis(std::string title, bool from_zero = true, AxisScale scale = AxisScale::Linear) {
    ChartAxis made;
    made.title = std::move(title);
    made.from_zero = from_zero;
    made.scale = scale;
    return made;
}

ChartSeries series(int shade = 0) {
    ChartSeries made;
    made.shade = shade;
    return made;
}

// The texts of one pressure-drop table's chart.
struct TableTexts {
    // `flow` titles the x axis of both panels, `upper` and `lower` their y axes; `limit` names the
    // line drawn in the upper panel.
    std::string program, flow, upper, lower, limit;
    bool limit_on_loss;  // the allowed value limits the loss (steam, gas) or the velocity (liquid)
};

// Each run of rows of one size, in its own shade, named where it begins.
void add_runs(ChartPanel& panel, const std::vector<FlowTableChartRow>& rows, bool loss) {
    // Starts at -1 so that the first run gets shade 0. Rows of sizes 2, 2, 3 make two series,
    // shades 0 and 1, each labelled at its first point. A size that comes back after another one
    // starts a new run with a new shade.
    int run = -1;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const ChartPoint point{rows[k].flow, loss ? rows[k].loss : rows[k].velocity};
        // The test of k comes first because row 0 has no row before it; it also makes sure that a
        // series exists before back() is used below.
        if (k == 0 || rows[k].size != rows[k - 1].size) {
            panel.series.push_back(series(++run));
            panel.labels.push_back({point, rows[k].size + "\"", run});
        }
        panel.series.back().points.push_back(point);
    }
}

ChartPage flow_table_chart(const FlowTableChart& table, const TableTexts& texts) {
    ChartPanel upper, lower;
    // A logarithmic axis has no place for 0, so the flow axis is not drawn from zero.
    upper.x = lower.x = axis(texts.flow, false, AxisScale::Logarithmic);
    upper.y = axis(texts.upper);
    lower.y = axis(texts.lower);
    // The upper panel shows the quantity that the allowed value limits, so that the limit line
    // below lies on the matching scale: the loss for steam and gas, the velocity for a liquid.
    add_runs(upper, table.rows, texts.limit_on_loss);
    add_runs(lower, table.rows, !texts.limit_on_loss);
    upper.limits.push_back({table.allowed, texts.limit});
    return {title_lines(texts.program, table.heading), {upper, lower}};
}

}  // namespace

ChartHeading chart_heading(const RunRecord& run) {
    return {run.job.client, run.job.description, date_text(run.report_date)};
}

ChartPage steam_line_chart(const SteamLineChart& line) {
    ChartPanel pressure, velocity;
    pressure.x = velocity.x = axis("EQUIVALENT LENGTH (FEET)");
    pressure.y = axis("PRESSURE (PSIG)", false);
    velocity.y = axis("VELOCITY (FT/MIN)");
    ChartSeries pressures = series(), velocities = series(), limit = series(1);
    limit.dots = false;
    limit.dashed = true;
    for (const SteamLinePoint& point : line.points) {
        pressures.points.push_back({point.feet, point.pressure});
        velocities.points.push_back({point.feet, point.velocity});
        // The limit is worked out at every point, as the sonic velocity may change along the line:
        // 90000 gives 18000.
        limit.points.push_back({point.feet, 0.2 * point.sonic_velocity});
        // A warning marks the same length in both panels.
        if (point.warning) {
            pressure.marked.push_back({point.feet, point.pressure});
            velocity.marked.push_back({point.feet, point.velocity});
        }
    }
    pressure.series.push_back(pressures);
    velocity.series = {velocities, limit};
    // Without points there is no last one to hang the label on, and back() on an empty vector is
    // undefined.
    if (!limit.points.empty()) velocity.labels.push_back({limit.points.back(), "20% OF SONIC VELOCITY"});
    for (ChartPanel* panel : {&pressure, &velocity})
        if (!panel->marked.empty()) panel->marked_text = "RAISED A WARNING: SEE THE REPORT'S NOTES";
    std::string pipe = "PRE-SELECTED PIPE ID = " + line.pipe + " INCHES";
    // Only this case has a minimum end pressure to draw, and it names the pipe by nominal size
    // instead of by inside diameter.
    if (line.capability == 1) {
        pressure.limits.push_back({line.minimum_end_pressure,
                                   "MINIMUM END PRESSURE " + free_text(line.minimum_end_pressure) + " PSIG"});
        pipe = "NOMINAL PIPE SIZE " + line.pipe + " INCHES";
    }
    std::vector<std::string> title = title_lines("KELSUMO - STEAM LINE SIZING", line.heading);
    // Placed second, under the program's line; title_lines returns four lines, so the position
    // exists.
    title.insert(title.begin() + 1, pipe);
    return {title, {pressure, velocity}};
}

ChartPage steam_table_chart(const FlowTableChart& table) {
    // The texts go in the order of TableTexts. The closing true puts the loss in the upper panel,
    // so the drop's title must come before the velocity's.
    return flow_table_chart(table, {"KELVIRAN - STEAM PRESSURE-DROP TABLE", "FLOW RATE (LBS/HR)",
                                    "PRESSURE DROP (PSI/100 FT)", "VELOCITY (FT/MIN)",
                                    "ALLOWED DROP " + free_text(table.allowed) + " PSI/100 FT", true});
}

ChartPage gas_table_chart(const FlowTableChart& table) {
    return flow_table_chart(table, {"KELFIRNE - GAS PRESSURE-DROP TABLE", "FLOW RATE (SCFH)",
                                    "PRESSURE DROP (PSI/100 FT)", "VELOCITY (FT/MIN)",
                                    "ALLOWED DROP " + free_text(table.allowed) + " PSI/100 FT", true});
}

ChartPage liquid_table_chart(const FlowTableChart& table) {
    // The other way round from steam and gas: the allowed value is a velocity, so false goes with
    // the velocity's title in the upper place.
    return flow_table_chart(table, {"KELDAPON - LIQUID PRESSURE-DROP TABLE", "FLOW RATE (GPM)", "VELOCITY (FPS)",
                                    "FRICTION HEAD LOSS (FT/100 FT)",
                                    "ALLOWED VELOCITY " + free_text(table.allowed) + " FPS", false});
}

ChartPage stock_sizing_chart(const StockSizingChart& sizing) {
    ChartPanel panel;
    panel.x = axis("NOMINAL PIPE SIZE (IN.)");
    panel.y = axis("VELOCITY (FPS)");
    for (std::size_t k = 0; k < sizing.sizes.size(); ++k) {
        const StockSizeBar& size = sizing.sizes[k];
        panel.x.categories.push_back(picture_text("##.#", size.nominal_size));
        // Bars stand at 1, 2, 3 and so on, in the order of the categories. Both are added in the
        // same pass, which keeps each bar over its own size. The height is the velocity, while the
        // text on the bar is the head loss, as the note below tells the reader.
        panel.bars.push_back({static_cast<double>(k + 1), 0, size.velocity, picture_text("###.##", size.head_loss), 0});
    }
    panel.limits = {{sizing.minimum_velocity, "MINIMUM VELOCITY " + free_text(sizing.minimum_velocity) + " FPS"},
                    {sizing.maximum_velocity, "MAXIMUM VELOCITY " + free_text(sizing.maximum_velocity) + " FPS"}};
    panel.note = "ON EACH BAR: FRICTION HEAD LOSS (FT/100 FT)";
    return {title_lines("KELMOSA1 - PAPER-STOCK LINE SIZING", sizing.heading), {panel}};
}

// Gives the curve 120 even steps up to a quarter past the largest velocity, plus the given
// velocities themselves, so that the curve has a point exactly at each mark. With 8, 10 and 6 the
// top is 12.5; 10 is already step 96, so only 8 and 6 are added and 122 values come back.
std::vector<double> stock_friction_velocities(double v_max, double v_water, double velocity) {
    constexpr int Steps = 120;
    double top = 1.25 * std::max({v_max, v_water, velocity});
    // Written as !(top > 0) so that a NaN is caught along with zero and negative values; the steps
    // then run up to 1.
    if (!(top > 0) || !std::isfinite(top)) top = 1;
    std::vector<double> velocities;
    // Starts at k = 1, so 0 is not among the velocities.
    for (int k = 1; k <= Steps; ++k) velocities.push_back(top * k / Steps);
    for (double given : {v_max, v_water, velocity})
        if (given > 0 && std::isfinite(given)) velocities.push_back(given);
    std::sort(velocities.begin(), velocities.end());
    // unique drops only neighbours that are equal, so the sort must come first. Values that differ
    // by a rounding error both stay.
    velocities.erase(std::unique(velocities.begin(), velocities.end()), velocities.end());
    return velocities;
}

ChartPage stock_friction_chart(const StockFrictionChart& friction) {
    ChartPanel panel;
    panel.x = axis("VELOCITY (FPS)");
    panel.y = axis("FRICTION HEAD LOSS (FT/100 FT)");
    ChartSeries stock = series(), water = series(2);
    // The curves are drawn as plain lines, leaving the operating point to stand out as the marked
    // one.
    stock.dots = water.dots = false;
    water.dashed = true;
    for (const StockLossPoint& point : friction.curve) {
        stock.points.push_back({point.velocity, point.stock_loss});
        water.points.push_back({point.velocity, point.water_loss});
    }
    panel.series = {water, stock};
    panel.marks = {{friction.v_max, "V MAX " + picture_text("##.#", friction.v_max) + " FPS"},
                   {friction.v_water, "V WATER " + picture_text("##.#", friction.v_water) + " FPS"},
                   {friction.velocity, "ACTUAL VELOCITY " + picture_text("##.#", friction.velocity) + " FPS"}};
    panel.marked = {{friction.velocity, friction.head_loss}};
    // Takes its place from the marked point, so `marked` must be filled before this line.
    panel.labels.push_back({panel.marked.front(), picture_text("###.#", friction.head_loss) + " FT/100 FT"});
    if (!water.points.empty()) panel.labels.push_back({water.points.back(), "WATER LINE"});
    panel.marked_text = "THE OPERATING POINT";
    std::vector<std::string> title = title_lines("KELMOSA2 - PAPER-STOCK FRICTION LOSS", friction.heading);
    title.insert(title.begin() + 1, friction.stock);
    return {title, {panel}};
}

}  // namespace tavlor
