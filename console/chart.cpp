// Chart drawing: axis ranges with round ticks, the panels' frames, lines and bars clipped to
// them, and every text set at the first of its candidate places that is free.
#include "console/chart.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "rules/cp437.h"

namespace tavlor {
namespace {

constexpr double Margin = 36;        // half an inch round the page: no text goes nearer the edge
constexpr double PanelGap = 24;      // between two stacked panels
constexpr double TickLength = 4;
constexpr double TextGap = 1.5;      // the least room between two texts
constexpr double LineGap = 1;        // between a text and a line drawn in a frame
constexpr double PointOffset = 4;    // from a point to the corner of its label
constexpr double DotRadius = 2;
constexpr double RingRadius = 4.5;
constexpr double TitleSize = 14, SubtitleSize = 10, AxisTitleSize = 9, TickSize = 8, LabelSize = 8;

bool overlaps(const ChartBox& a, const ChartBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Within a millionth of a point: a place worked out from the frame's edge may round across it.
bool inside(const ChartBox& inner, const ChartBox& outer) {
    constexpr double Slack = 1e-6;
    return inner.left >= outer.left - Slack && inner.right <= outer.right + Slack && inner.top >= outer.top - Slack &&
           inner.bottom <= outer.bottom + Slack;
}

ChartBox grown(const ChartBox& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

ChartBox around(ChartPoint centre, double radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

void set_colour(cairo_t* cr, ChartColour colour) {
    cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

constexpr ChartColour Black{0, 0, 0}, White{255, 255, 255}, Grid{224, 224, 224}, TickText{51, 51, 51};
constexpr ChartColour LimitColour{170, 0, 0}, MarkColour{90, 90, 90}, RingColour{220, 0, 0};

// ---- Axes: the range shown, its ticks and their texts ----

struct AxisPlan {
    double low = 0, high = 1;
    bool log = false;
    std::vector<double> ticks, minor;
    std::vector<std::string> labels;  // one a tick
};

// 1, 2 or 5 times a power of ten near x: rounded to the nearest, or the least not below x.
double nice_number(double x, bool round) {
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double fraction = x / power;
    double nice;
    if (round) nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    else nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * power;
}

// The fewest decimals (up to 12) that write every multiple of the step exactly.
int step_decimals(double step) {
    for (int decimals = 0; decimals < 12; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * scaled) return decimals;
    }
    return 12;
}

// No axis of the suite's values has more; a range given wider or narrower than any value
// needs (or one beyond the doubles) still ends its ticks.
constexpr int MostTicks = 40;

void plan_linear(AxisPlan& plan, double low, double high, bool given) {
    const double step = nice_number(nice_number(high - low, false) / 5, true);
    if (!given) {
        low = std::floor(low / step + 1e-9) * step;
        high = std::ceil(high / step - 1e-9) * step;
    }
    plan.low = low;
    plan.high = high;
    const int decimals = step_decimals(step);
    const double first = std::ceil(low / step - 1e-9);
    for (int k = 0; k < MostTicks; ++k) {
        const double tick = first + k == 0 ? 0.0 : (first + k) * step;
        if (!(tick <= high + step * 1e-9)) break;
        plan.ticks.push_back(tick);
        plan.labels.push_back(chart_number(tick, decimals));
    }
}

void plan_logarithmic(AxisPlan& plan, double low, double high, bool given) {
    if (!given) {
        low = std::pow(10.0, std::floor(std::log10(low) + 1e-9));
        high = std::pow(10.0, std::ceil(std::log10(high) - 1e-9));
        if (high <= low) high = low * 10;
    }
    plan.low = low;
    plan.high = high;
    plan.log = true;
    // Few decades: the 2 and 5 of each are labelled too.
    const bool fine = std::log10(high / low) <= 2.01;
    double decade = std::pow(10.0, std::floor(std::log10(low) + 1e-9));
    for (int k = 0; k < MostTicks && decade <= high * (1 + 1e-9); ++k, decade *= 10) {
        for (int multiple = 1; multiple < 10; ++multiple) {
            const double value = decade * multiple;
            if (value < low * (1 - 1e-9) || value > high * (1 + 1e-9)) continue;
            if (multiple == 1 || (fine && (multiple == 2 || multiple == 5))) {
                plan.ticks.push_back(value);
                plan.labels.push_back(chart_number(value, value < 1 ? step_decimals(value) : 0));
            } else {
                plan.minor.push_back(value);
            }
        }
    }
}

// The range an axis shows: the one given, else the data's, rounded out to ticks.
AxisPlan plan_axis(const ChartAxis& axis, std::vector<double> values) {
    AxisPlan plan;
    if (!axis.categories.empty()) {
        plan.low = 0.5;
        plan.high = static_cast<double>(axis.categories.size()) + 0.5;
        for (std::size_t k = 0; k < axis.categories.size(); ++k) {
            plan.ticks.push_back(static_cast<double>(k + 1));
            plan.labels.push_back(axis.categories[k]);
        }
        return plan;
    }
    const bool log = axis.scale == AxisScale::Logarithmic;
    std::erase_if(values, [&](double v) { return !std::isfinite(v) || (log && v <= 0); });
    const bool given = axis.low < axis.high && (!log || axis.low > 0);
    double low = log ? 1 : 0, high = log ? 10 : 1;
    if (given) {
        low = axis.low;
        high = axis.high;
    } else if (!values.empty()) {
        low = *std::min_element(values.begin(), values.end());
        high = *std::max_element(values.begin(), values.end());
        if (axis.from_zero && !log) {
            low = std::min(low, 0.0);
            high = std::max(high, 0.0);
        }
        if (high - low <= 1e-9 * std::max(std::abs(low), std::abs(high))) {
            // One value: a range round it (above it only from zero).
            const double pad = low == 0 ? 1 : std::abs(low) * (log ? 0.5 : 0.1);
            if (!(axis.from_zero && low == 0)) low -= pad;
            high += pad;
            if (log && low <= 0) low = high / 10;
        }
    }
    if (log) plan_logarithmic(plan, low, high, given);
    else plan_linear(plan, low, high, given);
    return plan;
}

// Where a value lies between start (the plan's low) and end (its high).
double position(const AxisPlan& plan, double value, double start, double end) {
    const double fraction = plan.log ? std::log10(value / plan.low) / std::log10(plan.high / plan.low)
                                     : (value - plan.low) / (plan.high - plan.low);
    return start + fraction * (end - start);
}

// ---- Texts ----

struct TextSize {
    double width = 0, ascent = 0, height = 0;
};

TextSize measure(cairo_t* cr, const std::string& utf8, double size) {
    cairo_set_font_size(cr, size);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    cairo_text_extents_t text;
    cairo_text_extents(cr, utf8.c_str(), &text);
    return {text.x_advance, font.ascent, font.ascent + font.descent};
}

// The size, at most `size`, at which the text fits the width.
double fitted_size(cairo_t* cr, const std::string& utf8, double size, double width) {
    const double wide = measure(cr, utf8, size).width;
    return wide <= width ? size : std::max(4.0, size * width / wide);
}

// A straight piece of a line drawn in a frame, from one end to the other.
struct Segment {
    ChartPoint from, to;
};

// The part of the segment inside the box, if any (cut where it enters and leaves it).
std::optional<Segment> clipped(const Segment& segment, const ChartBox& box) {
    const double dx = segment.to.x - segment.from.x, dy = segment.to.y - segment.from.y;
    double enter = 0, leave = 1;
    for (auto [step, room] : {std::pair{-dx, segment.from.x - box.left}, std::pair{dx, box.right - segment.from.x},
                              std::pair{-dy, segment.from.y - box.top}, std::pair{dy, box.bottom - segment.from.y}}) {
        if (step == 0) {
            if (room < 0) return std::nullopt;  // alongside the box, outside it
            continue;
        }
        const double at = room / step;
        if (step < 0) enter = std::max(enter, at);
        else leave = std::min(leave, at);
        if (enter > leave) return std::nullopt;
    }
    return Segment{{segment.from.x + enter * dx, segment.from.y + enter * dy},
                   {segment.from.x + leave * dx, segment.from.y + leave * dy}};
}

// Sets texts at free places and keeps the record of them.
struct Placer {
    cairo_t* cr;
    ChartBox page;                   // inside the margins
    std::vector<ChartBox> kept_off;  // the frames of the axes, the data's dots
    std::vector<Segment> rules;      // the limits' and marks' lines, which no text crosses
    std::vector<Segment> plotted;    // the data's lines, which a text crosses only for want of room
    ChartLayout& layout;
};

bool crossed(const std::vector<Segment>& lines, const ChartBox& box) {
    return std::any_of(lines.begin(), lines.end(), [&](const Segment& line) { return clipped(line, grown(box, LineGap)); });
}

bool free_place(const Placer& placer, const ChartBox& box, const ChartBox& region, bool off_plotted) {
    if (!inside(box, region) || !inside(box, placer.page)) return false;
    for (const PlacedText& other : placer.layout.texts)
        if (overlaps(grown(box, TextGap), other.box)) return false;
    for (const ChartBox& other : placer.kept_off)
        if (overlaps(box, other)) return false;
    return !crossed(placer.rules, box) && !(off_plotted && crossed(placer.plotted, box));
}

// A text's box for each candidate top left corner, the first free one taken: the first off
// the plotted lines too, else the first that only they cross.
std::optional<ChartBox> find_place(const Placer& placer, double width, double height,
                                   const std::vector<ChartPoint>& corners, const ChartBox& region) {
    for (bool off_plotted : {true, false})
        for (ChartPoint corner : corners) {
            const ChartBox box{corner.x, corner.y, corner.x + width, corner.y + height};
            if (free_place(placer, box, region, off_plotted)) return box;
        }
    return std::nullopt;
}

void show_text(cairo_t* cr, const std::string& utf8, double size, double left, double baseline, ChartColour colour) {
    cairo_set_font_size(cr, size);
    set_colour(cr, colour);
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, utf8.c_str());
}

// Places and draws a text at the first free corner; `backed` clears the ground under it
// first (a text over lines). False, and the text named as skipped, when none is free.
bool place_text(Placer& placer, const std::string& text, double size, const std::vector<ChartPoint>& corners,
                const ChartBox& region, ChartColour colour = Black, bool backed = false) {
    const std::string utf8 = cp437_to_utf8(text);
    const TextSize measured = measure(placer.cr, utf8, size);
    const std::optional<ChartBox> box = find_place(placer, measured.width, measured.height, corners, region);
    if (!box) {
        placer.layout.skipped.push_back(text);
        return false;
    }
    if (backed) {
        const ChartBox ground = grown(*box, TextGap / 2);
        set_colour(placer.cr, White);
        cairo_rectangle(placer.cr, ground.left, ground.top, ground.right - ground.left, ground.bottom - ground.top);
        cairo_fill(placer.cr);
    }
    show_text(placer.cr, utf8, size, box->left, box->top + measured.ascent, colour);
    placer.layout.texts.push_back({text, *box});
    return true;
}

// The corners round a point, nearest first: beside it above and below, then farther off, up
// to eight times as far.
std::vector<ChartPoint> corners_round(ChartPoint p, TextSize t) {
    std::vector<ChartPoint> corners;
    for (double k = 1; k <= 8; ++k) {
        const double o = PointOffset * k;
        for (ChartPoint c : {ChartPoint{p.x + o, p.y - o - t.height}, ChartPoint{p.x - o - t.width, p.y - o - t.height},
                             ChartPoint{p.x + o, p.y + o}, ChartPoint{p.x - o - t.width, p.y + o},
                             ChartPoint{p.x - t.width / 2, p.y - o - t.height}, ChartPoint{p.x - t.width / 2, p.y + o},
                             ChartPoint{p.x + o, p.y - t.height / 2}, ChartPoint{p.x - o - t.width, p.y - t.height / 2}})
            corners.push_back(c);
    }
    return corners;
}

// ---- A panel ----

struct PanelFrame {
    ChartBox area;  // the panel's share of the page
    ChartBox plot;  // the axes' frame
    AxisPlan x, y;
};

// The values an axis must show: every point, limit, mark and bar of the panel along it.
std::vector<double> panel_values(const ChartPanel& panel, bool along_x) {
    std::vector<double> values;
    for (const ChartSeries& series : panel.series)
        for (ChartPoint p : series.points) values.push_back(along_x ? p.x : p.y);
    for (ChartPoint p : panel.marked) values.push_back(along_x ? p.x : p.y);
    for (const ChartLabel& label : panel.labels) values.push_back(along_x ? label.at.x : label.at.y);
    for (const ChartBar& bar : panel.bars) {
        if (along_x) values.push_back(bar.x);
        else values.insert(values.end(), {bar.low, bar.high});
    }
    if (along_x)
        for (const ChartMark& mark : panel.marks) values.push_back(mark.x);
    else
        for (const ChartLimit& limit : panel.limits) values.push_back(limit.y);
    return values;
}

double widest(cairo_t* cr, const std::vector<std::string>& texts, double size) {
    double width = 0;
    for (const std::string& text : texts) width = std::max(width, measure(cr, cp437_to_utf8(text), size).width);
    return width;
}

ChartPoint to_page(const PanelFrame& frame, ChartPoint p) {
    return {position(frame.x, p.x, frame.plot.left, frame.plot.right),
            position(frame.y, p.y, frame.plot.bottom, frame.plot.top)};
}

bool plottable(const PanelFrame& frame, ChartPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && (!frame.x.log || p.x > 0) && (!frame.y.log || p.y > 0);
}

PanelFrame frame_panel(cairo_t* cr, const ChartPanel& panel, const ChartBox& area) {
    PanelFrame frame{area, {}, plan_axis(panel.x, panel_values(panel, true)), plan_axis(panel.y, panel_values(panel, false))};
    const double title = measure(cr, "0", AxisTitleSize).height, tick = measure(cr, "0", TickSize).height;
    const double last_x = frame.x.labels.empty() ? 0 : widest(cr, {frame.x.labels.back()}, TickSize);
    frame.plot.left = area.left + widest(cr, frame.y.labels, TickSize) + TickLength + 3;
    frame.plot.right = area.right - last_x / 2;
    frame.plot.top = area.top + title + tick / 2 + 6;
    frame.plot.bottom = area.bottom - title - tick - TickLength - 7;
    return frame;
}

void stroke_line(cairo_t* cr, ChartPoint from, ChartPoint to) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
}

void set_dash(cairo_t* cr, double on, double off) {
    const std::array<double, 2> dashes{on, off};
    cairo_set_dash(cr, dashes.data(), on > 0 ? 2 : 0, 0);
}

// The grid at the ticks (none across a category axis), the frame, which texts keep off.
void draw_frame(Placer& placer, const ChartPanel& panel, const PanelFrame& frame) {
    cairo_t* cr = placer.cr;
    const ChartBox& plot = frame.plot;
    cairo_set_line_width(cr, 0.5);
    set_colour(cr, Grid);
    if (panel.x.categories.empty())
        for (double x : frame.x.ticks) {
            const double at = position(frame.x, x, plot.left, plot.right);
            stroke_line(cr, {at, plot.top}, {at, plot.bottom});
        }
    for (double y : frame.y.ticks) {
        const double at = position(frame.y, y, plot.bottom, plot.top);
        stroke_line(cr, {plot.left, at}, {plot.right, at});
    }
    set_colour(cr, Black);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, plot.left, plot.top, plot.right - plot.left, plot.bottom - plot.top);
    cairo_stroke(cr);
    for (const ChartBox& side : {ChartBox{plot.left, plot.top, plot.right, plot.top}, ChartBox{plot.left, plot.bottom, plot.right, plot.bottom},
                                 ChartBox{plot.left, plot.top, plot.left, plot.bottom}, ChartBox{plot.right, plot.top, plot.right, plot.bottom}})
        placer.kept_off.push_back(grown(side, 1));
}

// The ticks out of the frame, long ones with their texts, and short ones between decades.
void draw_ticks(Placer& placer, const PanelFrame& frame) {
    cairo_t* cr = placer.cr;
    const ChartBox& plot = frame.plot;
    cairo_set_line_width(cr, 0.6);
    set_colour(cr, Black);
    for (const std::vector<double>* values : {&frame.x.ticks, &frame.x.minor}) {
        const double length = values == &frame.x.ticks ? TickLength : TickLength / 2;
        for (double value : *values) {
            const double at = position(frame.x, value, plot.left, plot.right);
            stroke_line(cr, {at, plot.bottom}, {at, plot.bottom + length});
        }
    }
    for (const std::vector<double>* values : {&frame.y.ticks, &frame.y.minor}) {
        const double length = values == &frame.y.ticks ? TickLength : TickLength / 2;
        for (double value : *values) {
            const double at = position(frame.y, value, plot.bottom, plot.top);
            stroke_line(cr, {plot.left - length, at}, {plot.left, at});
        }
    }
    for (std::size_t k = 0; k < frame.x.ticks.size(); ++k) {
        const double w = measure(cr, cp437_to_utf8(frame.x.labels[k]), TickSize).width;
        const double at = position(frame.x, frame.x.ticks[k], plot.left, plot.right);
        place_text(placer, frame.x.labels[k], TickSize, {{at - w / 2, plot.bottom + TickLength + 3}}, placer.page, TickText);
    }
    for (std::size_t k = 0; k < frame.y.ticks.size(); ++k) {
        const TextSize t = measure(cr, cp437_to_utf8(frame.y.labels[k]), TickSize);
        const double at = position(frame.y, frame.y.ticks[k], plot.bottom, plot.top);
        place_text(placer, frame.y.labels[k], TickSize, {{plot.left - TickLength - 2 - t.width, at - t.height / 2}},
                   placer.page, TickText);
    }
}

// The x axis's title centred under the frame, the y axis's over its top left corner.
void draw_axis_titles(Placer& placer, const ChartPanel& panel, const PanelFrame& frame) {
    cairo_t* cr = placer.cr;
    const ChartBox& area = frame.area;
    const std::string x_utf8 = cp437_to_utf8(panel.x.title), y_utf8 = cp437_to_utf8(panel.y.title);
    const double x_size = fitted_size(cr, x_utf8, AxisTitleSize, area.right - area.left);
    const TextSize x_title = measure(cr, x_utf8, x_size);
    const double centred = (frame.plot.left + frame.plot.right - x_title.width) / 2;
    place_text(placer, panel.x.title, x_size,
               {{std::max(area.left, std::min(centred, area.right - x_title.width)), area.bottom - x_title.height}},
               placer.page);
    place_text(placer, panel.y.title, fitted_size(cr, y_utf8, AxisTitleSize, area.right - area.left),
               {{area.left, area.top}}, placer.page);
}

// Each bar 0.6 of a category wide, filled in its shade lightened by half and edged in it.
void draw_bars(cairo_t* cr, const ChartPanel& panel, const PanelFrame& frame) {
    const double half = std::abs(position(frame.x, frame.x.low + 0.3, 0, frame.plot.right - frame.plot.left) -
                                 position(frame.x, frame.x.low, 0, frame.plot.right - frame.plot.left));
    for (const ChartBar& bar : panel.bars) {
        if (!plottable(frame, {bar.x, bar.low}) || !plottable(frame, {bar.x, bar.high})) continue;
        const ChartPoint low = to_page(frame, {bar.x, bar.low}), high = to_page(frame, {bar.x, bar.high});
        const double top = std::min(low.y, high.y), height = std::abs(low.y - high.y);
        const ChartColour shade = chart_shade(bar.shade);
        cairo_rectangle(cr, low.x - half, top, 2 * half, height);
        cairo_set_source_rgb(cr, (shade.red + 255) / 510.0, (shade.green + 255) / 510.0, (shade.blue + 255) / 510.0);
        cairo_fill_preserve(cr);
        set_colour(cr, shade);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

void clip_to(cairo_t* cr, const ChartBox& box) {
    cairo_save(cr);
    cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(cr);
}

// A line drawn in the frame, kept in `lines` as far as it is drawn, for the texts placed after it.
void keep_off(std::vector<Segment>& lines, const ChartBox& plot, const Segment& line) {
    if (const std::optional<Segment> drawn = clipped(line, plot)) lines.push_back(*drawn);
}

// Bars, limits, marks and lines inside the frame.
void draw_lines(Placer& placer, const ChartPanel& panel, const PanelFrame& frame) {
    cairo_t* cr = placer.cr;
    const ChartBox& plot = frame.plot;
    clip_to(cr, plot);
    draw_bars(cr, panel, frame);
    cairo_set_line_width(cr, 1);
    set_colour(cr, LimitColour);
    set_dash(cr, 6, 3);
    for (const ChartLimit& limit : panel.limits) {
        if (!plottable(frame, {frame.x.low, limit.y})) continue;
        const double y = position(frame.y, limit.y, plot.bottom, plot.top);
        stroke_line(cr, {plot.left, y}, {plot.right, y});
        keep_off(placer.rules, plot, {{plot.left, y}, {plot.right, y}});
    }
    set_colour(cr, MarkColour);
    set_dash(cr, 2, 2);
    for (const ChartMark& mark : panel.marks) {
        if (!plottable(frame, {mark.x, frame.y.low})) continue;
        const double x = position(frame.x, mark.x, plot.left, plot.right);
        stroke_line(cr, {x, plot.top}, {x, plot.bottom});
        keep_off(placer.rules, plot, {{x, plot.top}, {x, plot.bottom}});
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const ChartSeries& series : panel.series) {
        set_colour(cr, chart_shade(series.shade));
        set_dash(cr, series.dashed ? 4 : 0, 3);
        std::optional<ChartPoint> last;  // the point before, while the line goes on
        for (ChartPoint p : series.points) {
            if (!plottable(frame, p)) {
                last.reset();
                continue;
            }
            const ChartPoint at = to_page(frame, p);
            if (last) {
                cairo_line_to(cr, at.x, at.y);
                keep_off(placer.plotted, plot, {*last, at});
            } else {
                cairo_move_to(cr, at.x, at.y);
            }
            last = at;
        }
        cairo_stroke(cr);
    }
    set_dash(cr, 0, 0);
    cairo_restore(cr);
}

// The dots over every line, and the rings of the marked points: a value at an edge of its
// axis is drawn whole, over the frame.
void draw_points(Placer& placer, const ChartPanel& panel, const PanelFrame& frame) {
    cairo_t* cr = placer.cr;
    clip_to(cr, grown(frame.plot, RingRadius + 1));
    for (const ChartSeries& series : panel.series) {
        set_colour(cr, chart_shade(series.shade));
        for (ChartPoint p : series.points) {
            if (!plottable(frame, p)) continue;
            const ChartPoint at = to_page(frame, p);
            if (series.dots) {
                cairo_arc(cr, at.x, at.y, DotRadius, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            placer.kept_off.push_back(around(at, DotRadius + 1));
        }
    }
    set_colour(cr, RingColour);
    cairo_set_line_width(cr, 1.2);
    for (ChartPoint p : panel.marked) {
        if (!plottable(frame, p)) continue;
        const ChartPoint at = to_page(frame, p);
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y, RingRadius, 0, 2 * M_PI);
        cairo_stroke(cr);
        placer.kept_off.push_back(around(at, RingRadius + 1));
    }
    cairo_restore(cr);
}

// Places on the line above the frame, the y axis title's, from its right end leftwards: where
// a key goes, and a limit's or a mark's label that finds no place in the frame.
std::vector<ChartPoint> key_corners(const PanelFrame& frame, double width) {
    std::vector<ChartPoint> corners;
    for (double left = frame.plot.right - width; left >= frame.plot.left; left -= 12) corners.push_back({left, frame.area.top});
    return corners;
}

void add(std::vector<ChartPoint>& corners, const std::vector<ChartPoint>& more) {
    corners.insert(corners.end(), more.begin(), more.end());
}

// The key of the marked points: a ring and the text.
void place_marked_key(Placer& placer, const ChartPanel& panel, const PanelFrame& frame, const ChartBox& region) {
    cairo_t* cr = placer.cr;
    const std::string utf8 = cp437_to_utf8(panel.marked_text);
    const TextSize t = measure(cr, utf8, LabelSize);
    const double key = 2 * RingRadius + 4 + t.width;
    std::vector<ChartPoint> corners = key_corners(frame, key);
    add(corners, {{frame.plot.right - 3 - key, frame.plot.top + 3}, {frame.plot.left + 3, frame.plot.top + 3}});
    const std::optional<ChartBox> box = find_place(placer, key, t.height, corners, region);
    if (!box) {
        placer.layout.skipped.push_back(panel.marked_text);
        return;
    }
    set_colour(cr, RingColour);
    cairo_set_line_width(cr, 1.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, box->left + RingRadius, box->top + t.height / 2, RingRadius, 0, 2 * M_PI);
    cairo_stroke(cr);
    show_text(cr, utf8, LabelSize, box->left + 2 * RingRadius + 4, box->top + t.ascent, Black);
    placer.layout.texts.push_back({panel.marked_text, *box});
}

// The texts of a panel's data: the labels at points and the bars' texts, which have the
// fewest places, then limits' and marks' labels in the frame, and the keys above it.
void draw_panel_texts(Placer& placer, const ChartPanel& panel, const PanelFrame& frame) {
    cairo_t* cr = placer.cr;
    const ChartBox& plot = frame.plot;
    const ChartBox region = grown(plot, -2);
    const ChartBox with_key_line{plot.left, frame.area.top, plot.right, plot.bottom};
    const double h = measure(cr, "0", LabelSize).height;
    const auto width = [&](const std::string& text) { return measure(cr, cp437_to_utf8(text), LabelSize).width; };
    for (const ChartLabel& label : panel.labels) {
        if (!plottable(frame, label.at)) continue;
        place_text(placer, label.text, LabelSize, corners_round(to_page(frame, label.at), {width(label.text), 0, h}),
                   region, label.shade < 0 ? Black : chart_shade(label.shade), true);
    }
    for (const ChartBar& bar : panel.bars) {
        if (!plottable(frame, {bar.x, bar.high}) || !plottable(frame, {bar.x, bar.low})) continue;
        const ChartPoint low = to_page(frame, {bar.x, bar.low}), high = to_page(frame, {bar.x, bar.high});
        const double top = std::min(low.y, high.y), w = width(bar.text);
        std::vector<ChartPoint> corners;
        for (double y = top + 2; y + h + 2 <= std::max(low.y, high.y); y += h + TextGap) corners.push_back({high.x - w / 2, y});
        for (double k = 0; k < 4; ++k) corners.push_back({high.x - w / 2, top - 2 - h - k * (h + TextGap)});
        place_text(placer, bar.text, LabelSize, corners, region);
    }
    for (const ChartLimit& limit : panel.limits) {
        if (!plottable(frame, {frame.x.low, limit.y})) continue;
        const double y = position(frame.y, limit.y, plot.bottom, plot.top), w = width(limit.label);
        std::vector<ChartPoint> corners;
        for (double along : {1.0, 0.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1})
            for (double side : {-2 - h, 2.0})
                corners.push_back({region.left + 2 + along * (region.right - region.left - 4 - w), y + side});
        add(corners, key_corners(frame, w));
        place_text(placer, limit.label, LabelSize, corners, with_key_line, LimitColour, true);
    }
    for (const ChartMark& mark : panel.marks) {
        if (!plottable(frame, {mark.x, frame.y.low})) continue;
        const double x = position(frame.x, mark.x, plot.left, plot.right), w = width(mark.label);
        std::vector<ChartPoint> corners;
        for (double y = region.top + 1; y + h <= region.bottom; y += h + TextGap)
            for (double left : {x + 3, x - 3 - w}) corners.push_back({left, y});
        add(corners, key_corners(frame, w));
        place_text(placer, mark.label, LabelSize, corners, with_key_line, MarkColour, true);
    }
    if (!panel.marked_text.empty()) place_marked_key(placer, panel, frame, with_key_line);
    if (!panel.note.empty()) {
        const double w = width(panel.note);
        std::vector<ChartPoint> corners = key_corners(frame, w);
        add(corners, {{plot.right - 3 - w, plot.top + 3}, {plot.left + 3, plot.top + 3}});
        place_text(placer, panel.note, LabelSize, corners, with_key_line);
    }
}

}  // namespace

ChartColour chart_shade(int shade) {
    // Colours that stay apart for most eyes, and in grey.
    static constexpr std::array<ChartColour, 6> Palette{{
        {0, 114, 178}, {213, 94, 0}, {0, 158, 115}, {204, 121, 167}, {230, 159, 0}, {86, 180, 233},
    }};
    const int count = static_cast<int>(Palette.size());
    return Palette[static_cast<std::size_t>(((shade % count) + count) % count)];
}

std::string chart_number(double value, int decimals) {
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.*f", std::clamp(decimals, 0, 12), value);
    const std::string_view written = digits;
    const bool zero = written.find_first_not_of("-0.") == std::string_view::npos;
    const std::string_view number = written[0] == '-' ? written.substr(1) : written;
    const std::size_t whole = std::min(number.find('.'), number.size());
    std::string text = written[0] == '-' && !zero ? "-" : "";  // never "-0"
    for (std::size_t k = 0; k < whole; ++k) {
        if (k > 0 && (whole - k) % 3 == 0) text += ',';
        text += number[k];
    }
    text += number.substr(whole);
    return text;
}

ChartLayout draw_chart(_cairo* cr, const ChartPage& page, double width, double height) {
    ChartLayout layout;
    Placer placer{cr, {Margin / 2, Margin / 2, width - Margin / 2, height - Margin / 2}, {}, {}, {}, layout};
    cairo_save(cr);
    set_colour(cr, White);
    cairo_paint(cr);
    const ChartBox content{Margin, Margin, width - Margin, height - Margin};
    double top = content.top;
    for (std::size_t k = 0; k < page.title.size(); ++k) {
        const std::string utf8 = cp437_to_utf8(page.title[k]);
        const double size = fitted_size(cr, utf8, k == 0 ? TitleSize : SubtitleSize, content.right - content.left);
        const TextSize t = measure(cr, utf8, size);
        place_text(placer, page.title[k], size, {{(width - t.width) / 2, top}}, content);
        top += t.height * (k == 0 ? 1.4 : 1.2);
    }
    top += 8;
    const auto count = static_cast<double>(page.panels.size());
    const double share = (content.bottom - top - (count - 1) * PanelGap) / std::max(count, 1.0);
    // Stacked frames line up: each as wide as the narrowest leaves them.
    std::vector<PanelFrame> frames;
    for (const ChartPanel& panel : page.panels) {
        frames.push_back(frame_panel(cr, panel, {content.left, top, content.right, top + share}));
        top += share + PanelGap;
    }
    for (PanelFrame& frame : frames)
        for (const PanelFrame& other : frames) {
            frame.plot.left = std::max(frame.plot.left, other.plot.left);
            frame.plot.right = std::min(frame.plot.right, other.plot.right);
        }
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const PanelFrame& frame = frames[k];
        draw_frame(placer, page.panels[k], frame);
        draw_ticks(placer, frame);
        draw_axis_titles(placer, page.panels[k], frame);
        draw_lines(placer, page.panels[k], frame);
        draw_points(placer, page.panels[k], frame);
        draw_panel_texts(placer, page.panels[k], frame);
        layout.panels.push_back({frame.plot, frame.x.low, frame.x.high, frame.y.low, frame.y.high, frame.x.ticks, frame.y.ticks});
    }
    cairo_restore(cr);
    return layout;
}

}  // namespace tavlor
