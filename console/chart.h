// A chart page as plain data, and its drawing with cairo: title lines over one or two panels
// of lines, limits, marks, labels and bars, every text real text placed where it overlaps none.
#pragma once
#include <string>
#include <vector>

struct _cairo;  // cairo_t, for the writers that own a surface (console/report_pdf)

namespace tavlor {

// Every text of a chart is code page 437, as the screen and the printer take it.

struct ChartPoint {
    double x = 0, y = 0;
    bool operator==(const ChartPoint&) const = default;
};

enum class AxisScale { Linear, Logarithmic };

struct ChartAxis {
    std::string title;                    // the quantity and its unit, "FLOW RATE (LBS/HR)"
    AxisScale scale = AxisScale::Linear;
    bool from_zero = false;               // a linear range chosen from the data reaches 0
    double low = 0, high = 0;             // the range when low < high, else chosen from the data
    std::vector<std::string> categories;  // a category axis: these names at 1, 2, ... (bars)
    bool operator==(const ChartAxis&) const = default;
};

// A line through the points in their order; `shade` picks its colour. Labels keep off its
// points, drawn or not, and off the line wherever they have room.
struct ChartSeries {
    std::vector<ChartPoint> points;
    int shade = 0;
    bool dots = true;     // each point a dot: a row of a report; not for a curve's samples
    bool dashed = false;  // a limit that follows the points rather than a result
    bool operator==(const ChartSeries&) const = default;
};

// A limit across the panel at a value of y, and a mark across it at a value of x.
struct ChartLimit {
    double y = 0;
    std::string label;
    bool operator==(const ChartLimit&) const = default;
};
struct ChartMark {
    double x = 0;
    std::string label;
    bool operator==(const ChartMark&) const = default;
};

// A text next to a point (a pipe size where its run begins), in black or in a series' shade.
struct ChartLabel {
    ChartPoint at;
    std::string text;
    int shade = -1;
    bool operator==(const ChartLabel&) const = default;
};

// A bar at x from low to high, its text on it (or just above it when it is too short).
struct ChartBar {
    double x = 0, low = 0, high = 0;
    std::string text;
    int shade = 0;
    bool operator==(const ChartBar&) const = default;
};

struct ChartPanel {
    ChartAxis x, y;
    std::vector<ChartSeries> series;
    std::vector<ChartLimit> limits;
    std::vector<ChartMark> marks;
    std::vector<ChartLabel> labels;
    std::vector<ChartBar> bars;
    std::vector<ChartPoint> marked;  // points ringed (a warning), told by marked_text
    std::string marked_text;
    std::string note;                // a line of key above the panel
    bool operator==(const ChartPanel&) const = default;
};

struct ChartPage {
    std::vector<std::string> title;  // the first line in large type
    std::vector<ChartPanel> panels;  // one or two, stacked
    bool operator==(const ChartPage&) const = default;
};

// Where the drawing put things, in points from the page's top left corner.
struct ChartBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
struct PlacedText {
    std::string text;  // as given, code page 437
    ChartBox box;
};
struct PanelLayout {
    ChartBox plot;                    // the frame of the axes
    double x_low = 0, x_high = 0;     // the ranges the axes show
    double y_low = 0, y_high = 0;
    std::vector<double> x_ticks, y_ticks;  // the values the axes label
};
struct ChartLayout {
    std::vector<PlacedText> texts;     // every text drawn: none overlaps another or a frame
    std::vector<std::string> skipped;  // texts left out for want of a free place
    std::vector<PanelLayout> panels;
};

// The colour of a shade, 0 to 255 a channel; shades go round a palette of distinct colours.
struct ChartColour {
    int red = 0, green = 0, blue = 0;
};
ChartColour chart_shade(int shade);

// Draws the page onto cr's current page, `width` by `height` points, in cr's font face (the
// report's), and tells where everything went. A text is drawn only where it lies inside the
// page's margins and overlaps no other text and no frame of the axes; a text in a panel also
// keeps off the data's dots and is crossed by no limit's or mark's line. One that finds no
// such place among its candidate places is left out and named in `skipped`, never drawn over
// another. Of the free places, the first that no plotted line crosses either is taken.
ChartLayout draw_chart(_cairo* cr, const ChartPage& page, double width, double height);

// A number as the axes write it: fixed decimals, thousands grouped with commas
// ("1,000,000", "0.25", "-1,500"), never an exponent.
std::string chart_number(double value, int decimals);

}  // namespace tavlor
