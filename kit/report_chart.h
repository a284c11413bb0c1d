// The chart page of each program's report, made from the values its report prints: plain
// rows and numbers in, a chart description (console/chart.h) out.
#pragma once
#include <string>
#include <vector>

#include "console/chart.h"
#include "kit/run.h"

namespace tavlor {

// The lines under the program's name: the job header's client and description, and the date
// the report prints (mm-dd-yyyy).
struct ChartHeading {
    std::string client, description, date;
};
// The run's: its job header's client and description, and the date its reports print.
ChartHeading chart_heading(const RunRecord& run);

// KELSUMO: pressure against equivalent feet over velocity against length, point by point
// from the start of the line to its end (the report's P(1) to P(N + 1)).
struct SteamLinePoint {
    double feet = 0;            // equivalent feet from the start, (i - 1) · L / N
    double pressure = 0;        // psig
    double velocity = 0;        // ft/min
    double sonic_velocity = 0;  // ft/min
    bool warning = false;       // the point raised a flag: sonic, pressure, Reynolds number, saturation
};
struct SteamLineChart {
    ChartHeading heading;
    int capability = 1;                // 1: a size selected, with its minimum end pressure
    std::string pipe;                  // 1: the nominal size label; 2: the diameter as typed
    double minimum_end_pressure = 0;   // psig, capability 1
    std::vector<SteamLinePoint> points;
};
ChartPage steam_line_chart(const SteamLineChart& line);

// The three pressure-drop tables: each row as the report prints it.
struct FlowTableChartRow {
    double flow = 0;      // lb/h (steam), gpm (liquid), standard ft³/h (gas)
    std::string size;     // the nominal size label
    double loss = 0;      // psi per 100 ft (steam, gas); ft of liquid per 100 ft (liquid)
    double velocity = 0;  // ft/min (steam, gas); ft/s (liquid)
};
struct FlowTableChart {
    ChartHeading heading;
    double allowed = 0;  // the allowed drop per 100 ft (steam, gas), the allowed velocity (liquid)
    std::vector<FlowTableChartRow> rows;
};
// Pressure drop, then velocity, against the flow on a logarithmic axis; each run of one size
// in a shade of its own, named where it begins.
ChartPage steam_table_chart(const FlowTableChart& table);  // KELVIRAN
ChartPage gas_table_chart(const FlowTableChart& table);    // KELFIRNE
// Velocity with the allowed velocity, then the friction head loss, against the flow.
ChartPage liquid_table_chart(const FlowTableChart& table);  // KELDAPON

// KELMOSA1: each listed size's velocity as a bar among the velocity band's two lines, its
// friction head loss written on it.
struct StockSizeBar {
    double nominal_size = 0;  // in.
    double velocity = 0;      // ft/s
    double head_loss = 0;     // ft per 100 ft
};
struct StockSizingChart {
    ChartHeading heading;
    double minimum_velocity = 0, maximum_velocity = 0;  // ft/s
    std::vector<StockSizeBar> sizes;                    // the listed ones, smallest first
};
ChartPage stock_sizing_chart(const StockSizingChart& sizing);

// KELMOSA2: the stock's friction head loss against velocity beside the water line, with
// V MAX, V WATER and the actual velocity marked and the operating point's loss.
struct StockLossPoint {
    double velocity = 0;    // ft/s
    double stock_loss = 0;  // the run's loss at this velocity, ft per 100 ft
    double water_loss = 0;  // the water line's at this velocity
};
struct StockFrictionChart {
    ChartHeading heading;
    std::string stock;  // the stock's description
    double v_max = 0, v_water = 0, velocity = 0;  // ft/s
    double head_loss = 0;                          // at the actual velocity, ft per 100 ft
    std::vector<StockLossPoint> curve;             // at stock_friction_velocities(), in order
};
// The velocities the curve is worked at: from near 0 to a quarter beyond the highest of
// V MAX, V WATER and the actual velocity, those three included, increasing.
std::vector<double> stock_friction_velocities(double v_max, double v_water, double velocity);
ChartPage stock_friction_chart(const StockFrictionChart& friction);

}  // namespace tavlor
