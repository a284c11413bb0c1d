// The chart drawing: axis ranges and their numbers, values drawn where they say as PNG pixels,
// texts that never overlap, the chart files by extension, and the chart page of a report's PDF.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "console/chart.h"
#include "console/report_pdf.h"
#include "tests/chart_check.h"
#include "tests/worked_reports.h"

using namespace tavlor;
using namespace chart_check;
namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool under_text(const ChartLayout& layout, ChartPoint p) {
    for (const PlacedText& text : layout.texts)
        if (overlap({p.x - 1, p.y - 1, p.x + 1, p.y + 1}, text.box)) return true;
    return false;
}

ChartPanel panel_of(ChartAxis x, ChartAxis y) {
    ChartPanel panel;
    panel.x = std::move(x);
    panel.y = std::move(y);
    return panel;
}

ChartAxis axis(std::string title, AxisScale scale = AxisScale::Linear, bool from_zero = false) {
    ChartAxis made;
    made.title = std::move(title);
    made.scale = scale;
    made.from_zero = from_zero;
    return made;
}

// A panel whose x axis shows exactly these values as one series.
ChartPage page_of_values(ChartAxis x, std::vector<double> values) {
    ChartPanel panel = panel_of(std::move(x), axis("Y"));
    ChartSeries series;
    for (double v : values) series.points.push_back({v, 1});
    panel.series.push_back(series);
    return {{"RANGES"}, {panel}};
}

class UnsetPaper : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("TAVLOR_PAPER");
        unsetenv("TAVLOR_CHARTS");
    }
    void TearDown() override { unsetenv("TAVLOR_CHARTS"); }
};

using ChartAxes = UnsetPaper;
using ChartPixels = UnsetPaper;
using ChartTexts = UnsetPaper;
using ChartFiles = UnsetPaper;
using ReportChartPage = UnsetPaper;

}  // namespace

// The range an axis shows: the data's rounded out to round ticks, reaching 0 where asked,
// spread round a single value, in whole decades on a logarithmic axis, or as given.
TEST_F(ChartAxes, RangesAndTicksComeFromTheData) {
    auto given = [](double low, double high) {
        ChartAxis a = axis("X");
        a.low = low;
        a.high = high;
        return a;
    };
    struct Case {
        const char* name;
        ChartAxis axis;
        std::vector<double> values;
        double low, high;
        std::vector<double> ticks;
    };
    const std::vector<Case> cases{
        {"linear", axis("X"), {3, 97}, 0, 100, {0, 20, 40, 60, 80, 100}},
        {"a pressure's fall", axis("X"), {1346.98, 1350}, 1346, 1350, {1346, 1347, 1348, 1349, 1350}},
        {"from zero", axis("X", AxisScale::Linear, true), {0.05, 0.75}, 0, 0.8, {0, 0.2, 0.4, 0.6, 0.8}},
        {"one value from zero", axis("X", AxisScale::Linear, true), {5}, 0, 5, {0, 1, 2, 3, 4, 5}},
        {"one value", axis("X"), {5}, 4.4, 5.6, {4.4, 4.6, 4.8, 5, 5.2, 5.4, 5.6}},
        {"below zero", axis("X"), {-3, 12}, -5, 15, {-5, 0, 5, 10, 15}},
        {"no values", axis("X"), {}, 0, 1, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {"steam flows", axis("X", AxisScale::Logarithmic), {10, 1000000}, 10, 1000000, {10, 100, 1000, 10000, 100000, 1000000}},
        {"gas flows", axis("X", AxisScale::Logarithmic), {600, 6000000}, 100, 10000000,
         {100, 1000, 10000, 100000, 1000000, 10000000}},
        {"a decade, with its 2 and 5", axis("X", AxisScale::Logarithmic), {30, 70}, 10, 100, {10, 20, 50, 100}},
        {"one value, logarithmic", axis("X", AxisScale::Logarithmic), {100}, 10, 1000, {10, 20, 50, 100, 200, 500, 1000}},
        {"a value not above 0 left out", axis("X", AxisScale::Logarithmic), {0, -5, 0.2, 8}, 0.1, 10,
         {0.1, 0.2, 0.5, 1, 2, 5, 10}},
        {"given", given(0, 50), {3, 97}, 0, 50, {0, 10, 20, 30, 40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn drawn;
        draw(page_of_values(c.axis, c.values), drawn);
        ASSERT_EQ(drawn.layout.panels.size(), 1u);
        const PanelLayout& panel = drawn.layout.panels[0];
        EXPECT_NEAR(panel.x_low, c.low, 1e-9 * std::abs(c.high));
        EXPECT_NEAR(panel.x_high, c.high, 1e-9 * std::abs(c.high));
        ASSERT_EQ(panel.x_ticks.size(), c.ticks.size());
        for (std::size_t k = 0; k < c.ticks.size(); ++k) EXPECT_NEAR(panel.x_ticks[k], c.ticks[k], 1e-9 * std::abs(c.high));
        expect_clear(drawn.layout);
    }
}

// Ranges no program gives (a span lost in its own magnitude, the whole of the doubles) still
// end their ticks and draw.
TEST_F(ChartAxes, ExtremeRangesEndTheirTicks) {
    auto given = [](AxisScale scale, double low, double high) {
        ChartAxis a = axis("X", scale);
        a.low = low;
        a.high = high;
        return a;
    };
    const double most = std::numeric_limits<double>::max(), least = std::numeric_limits<double>::denorm_min();
    for (const ChartPage& page : {page_of_values(given(AxisScale::Linear, 1e20, 1e20 + 1e5), {1e20}),
                                  page_of_values(given(AxisScale::Logarithmic, 1e-300, 1e300), {1}),
                                  page_of_values(axis("X"), {-most, most}),
                                  page_of_values(axis("X", AxisScale::Logarithmic), {least, most})}) {
        Drawn drawn;
        draw(page, drawn);
        ASSERT_EQ(drawn.layout.panels.size(), 1u);
        EXPECT_LE(drawn.layout.panels[0].x_ticks.size(), 40u);
    }
}

TEST(ChartNumbers, GroupThousandsAndNeverAnExponent) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case& c : {Case{1000000, 0, "1,000,000"}, {10000000, 0, "10,000,000"}, {100, 0, "100"},
                          {0.25, 2, "0.25"}, {-1500, 0, "-1,500"}, {-0.0001, 2, "0.00"}, {999.996, 2, "1,000.00"},
                          {1234567.891, 1, "1,234,567.9"}, {0, 0, "0"}, {-12, 0, "-12"}, {1e20, 0, "100,000,000,000,000,000,000"}})
        EXPECT_EQ(chart_number(c.value, c.decimals), c.text) << c.value;
}

// The dots, a bar, a limit and a mark stand at the pixels their values give, on linear and
// logarithmic axes; where nothing is drawn the page is white.
TEST_F(ChartPixels, ValuesLandWhereTheySay) {
    ChartPanel lines = panel_of(axis("FLOW", AxisScale::Logarithmic), axis("DROP", AxisScale::Linear, true));
    ChartSeries first, second;
    first.points = {{20, 0.1}, {200, 0.4}, {2000, 0.7}};
    second.shade = 1;
    second.points = {{50000, 0.15}, {400000, 0.35}};
    lines.series = {first, second};
    lines.limits = {{0.75, "ALLOWED"}};
    ChartPanel bars = panel_of(axis("SIZE"), axis("VELOCITY", AxisScale::Linear, true));
    bars.x.categories = {"14.0", "16.0"};
    bars.bars = {{1, 0, 8, "2.31", 2}, {2, 0, 3, "0.47", 3}};
    bars.marks = {{1.5, "MID"}};
    Drawn drawn;
    draw({{"PIXELS"}, {lines, bars}}, drawn);
    ASSERT_EQ(drawn.layout.panels.size(), 2u);
    const PanelLayout& top = drawn.layout.panels[0];
    const PanelLayout& bottom = drawn.layout.panels[1];
    ASSERT_EQ(top.x_low, 10);
    ASSERT_EQ(top.x_high, 1000000);
    for (const ChartSeries& series : lines.series)
        for (ChartPoint p : series.points) {
            const ChartPoint at = place(top, p, true);
            EXPECT_TRUE(near(drawn.at(at.x, at.y), as_colour(chart_shade(series.shade)))) << p.x << ": " << drawn.at(at.x, at.y);
        }
    // Above the dots and between the grid's lines: nothing.
    for (ChartPoint empty : {ChartPoint{30, 0.5}, {5000, 0.3}, {300000, 0.62}}) {
        const ChartPoint at = place(top, empty, true);
        EXPECT_EQ(drawn.at(at.x, at.y), White) << empty.x;
    }
    // The limit, dashed: red on its line, and nothing 6 points above it.
    const double limit = place(top, {100, 0.75}, true).y;
    int red = 0;
    for (double x = top.plot.left + 5; x < top.plot.left + 80; x += 0.5) {
        const Colour c = drawn.at(x, limit);
        if (c.red > 120 && c.green < 60 && c.blue < 60) ++red;
        EXPECT_EQ(drawn.at(x, limit - 6), White);
    }
    EXPECT_GT(red, 50);
    // Each bar's inside in its light shade up to its value; white beside it and above it.
    for (const ChartBar& bar : bars.bars) {
        const ChartColour shade = chart_shade(bar.shade);
        const Colour light{(shade.red + 255) / 2, (shade.green + 255) / 2, (shade.blue + 255) / 2};
        const ChartPoint half = place(bottom, {bar.x, bar.high * 0.375});
        EXPECT_TRUE(near(drawn.at(half.x, half.y), light)) << bar.text << ": " << drawn.at(half.x, half.y);
        const ChartPoint above = place(bottom, {bar.x, bar.high + 0.7});
        if (bar.high + 0.7 < bottom.y_high && !under_text(drawn.layout, above)) {
            EXPECT_EQ(drawn.at(above.x, above.y), White) << bar.text;
        }
        const ChartPoint beside = place(bottom, {bar.x + 0.4, bar.high * 0.375});
        EXPECT_EQ(drawn.at(beside.x, beside.y), White) << bar.text;
    }
    // The mark between the bars, grey and dashed, across the whole frame.
    const double mark = place(bottom, {1.5, 0}).x;
    int grey = 0;
    for (double y = bottom.plot.top + 30; y < bottom.plot.bottom - 5; y += 0.5) {
        const Colour c = drawn.at(mark, y);
        if (c.red < 150 && c.red == c.green && c.green == c.blue) ++grey;
    }
    EXPECT_GT(grey, 50);
    for (const char* text : {"ALLOWED", "2.31", "0.47", "MID", "14.0", "16.0", "1,000,000", "FLOW", "DROP"})
        EXPECT_TRUE(has_text(drawn.layout, text)) << text;
    expect_clear(drawn.layout);
}

// Crowded texts: labels piled on one point, limits and marks at the very edges of their
// axes, texts longer than the page. Each text drawn has a place of its own on the page; one
// that finds none is left out and named, never drawn over another.
TEST_F(ChartTexts, NeverOverlapNorLeaveThePage) {
    ChartPanel panel = panel_of(axis("X", AxisScale::Linear, true), axis("Y", AxisScale::Linear, true));
    panel.x.low = 0;
    panel.x.high = 100;
    panel.y.low = 0;
    panel.y.high = 10;
    ChartSeries corners;
    corners.points = {{0, 0}, {100, 0}, {0, 10}, {100, 10}};
    panel.series.push_back(corners);
    for (ChartPoint p : corners.points)
        panel.labels.push_back({p, "CORNER " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y))});
    for (int k = 0; k < 60; ++k) panel.labels.push_back({{50, 5}, "PILED LABEL " + std::to_string(k)});
    panel.limits = {{0, "LIMIT AT THE BOTTOM"}, {10, "LIMIT AT THE TOP"}, {10, "A SECOND AT THE TOP"}};
    panel.marks = {{0, "MARK AT THE LEFT"}, {100, "MARK AT THE RIGHT"}, {100, "AND ONE MORE"}};
    panel.marked = corners.points;
    panel.marked_text = "MARKED";
    panel.note = "A NOTE";
    const std::string long_title(120, 'W');  // wider than the page in its own type
    const ChartPage page{{long_title, "SECOND LINE " + long_title}, {panel, panel}};
    Drawn drawn;
    draw(page, drawn);
    expect_clear(drawn.layout);
    expect_off_lines(drawn.layout, page);
    // Everything at an edge found a place; the pile is partly left out, and said to be.
    for (const std::string& text : std::vector<std::string>{"CORNER 0 0", "CORNER 100 0", "CORNER 0 10", "CORNER 100 10", "LIMIT AT THE BOTTOM", "LIMIT AT THE TOP", "A SECOND AT THE TOP",
                                   "MARK AT THE LEFT", "MARK AT THE RIGHT", "AND ONE MORE", "MARKED", "A NOTE", long_title})
        EXPECT_TRUE(has_text(drawn.layout, text)) << text;
    EXPECT_FALSE(drawn.layout.skipped.empty());
    EXPECT_EQ(drawn.layout.texts.size() + drawn.layout.skipped.size(), 2 * (4 + 60 + 3 + 3 + 2 + 2 + 6 + 6) + 2u);
}

namespace {

// A panel showing 0 to 100 across and 0 to 100 up.
ChartPanel square_panel() {
    ChartPanel panel = panel_of(axis("X"), axis("Y"));
    panel.x.high = panel.y.high = 100;
    return panel;
}

}  // namespace

// A text whose first place another mark's, a limit's or a plotted line crosses goes to the
// next place clear of them all.
TEST_F(ChartTexts, KeepOffTheLinesOfMarksLimitsAndData) {
    struct Case {
        const char* name;
        ChartPanel panel;
        std::string text;
    };
    std::vector<Case> cases;
    {
        ChartPanel panel = square_panel();
        panel.marks = {{50, "A MARK BESIDE ANOTHER"}, {53, "THE OTHER"}};
        cases.push_back({"a mark's label right of its line, where a close mark's line runs", panel, "A MARK BESIDE ANOTHER"});
    }
    {
        ChartPanel panel = square_panel();
        panel.limits = {{50, "A LIMIT ACROSS A MARK"}};
        panel.marks = {{95, "M"}};
        cases.push_back({"a limit's label at the right end, where a mark's line runs", panel, "A LIMIT ACROSS A MARK"});
    }
    {
        ChartPanel panel = square_panel();
        panel.labels = {{{50, 50}, "A POINT UNDER A LIMIT"}};
        panel.limits = {{51.5, "L"}};
        cases.push_back({"a point's label above it, where a limit's line runs", panel, "A POINT UNDER A LIMIT"});
    }
    {
        ChartPanel panel = square_panel();
        ChartSeries level;
        level.points = {{0, 51.5}, {100, 51.5}};
        level.dots = false;
        panel.series.push_back(level);
        panel.labels = {{{50, 50}, "A POINT UNDER A LINE"}};
        cases.push_back({"a point's label above it, where a plotted line runs", panel, "A POINT UNDER A LINE"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn drawn;
        draw({{"LINES"}, {c.panel}}, drawn);
        expect_clear(drawn.layout);
        EXPECT_TRUE(drawn.layout.skipped.empty());
        const PlacedText* placed = nullptr;
        for (const PlacedText& text : drawn.layout.texts)
            if (text.text == c.text) placed = &text;
        ASSERT_NE(placed, nullptr);
        const PanelLayout& frame = drawn.layout.panels.at(0);
        EXPECT_TRUE(within(placed->box, frame.plot)) << "a place in the frame is free";
        for (const Line& line : lines_of(frame, c.panel, true))
            EXPECT_FALSE(crosses(line, placed->box, frame.plot)) << "from " << line.from.x << ", " << line.from.y;
    }
}

// Marks too close for their labels: those with no free place beside their lines go to the line
// above the frame, and those with none there either are left out and named.
TEST_F(ChartTexts, LabelsOfCrowdedMarksGoAboveTheFrameOrAreSkipped) {
    ChartPanel panel = square_panel();
    for (int k = 0; k < 20; ++k) panel.marks.push_back({5.0 * k + 2, "A MARK'S LONG LABEL " + std::to_string(k)});
    const ChartPage page{{"CROWDED"}, {panel}};
    Drawn drawn;
    draw(page, drawn);
    expect_clear(drawn.layout);
    expect_off_lines(drawn.layout, page);
    std::size_t above = 0, labels = 0;
    for (const PlacedText& text : drawn.layout.texts)
        if (text.text.starts_with("A MARK'S")) {
            ++labels;
            if (text.box.bottom <= drawn.layout.panels[0].plot.top) ++above;
        }
    EXPECT_GT(above, 0u);
    EXPECT_FALSE(drawn.layout.skipped.empty());
    EXPECT_EQ(labels + drawn.layout.skipped.size(), panel.marks.size());
}

// PDF, SVG or PNG by the extension; anything else, or a file that cannot be written, is told
// and leaves nothing behind.
TEST_F(ChartFiles, KindComesFromTheExtension) {
    TemporaryFolder folder;
    const ChartPage page = page_of_values(axis("FLOW RATE (GPM)", AxisScale::Logarithmic), {5, 25000});
    struct Case {
        const char* name;
        std::string start;
    };
    for (const Case& c : {Case{"chart.pdf", "%PDF-"}, {"CHART.PDF", "%PDF-"}, {"chart.svg", "<?xml"}, {"chart.png", "\x89PNG"}}) {
        const fs::path file = folder.path / c.name;
        ASSERT_EQ(write_chart_file(page, file.string()), "") << c.name;
        EXPECT_EQ(read_file(file).substr(0, c.start.size()), c.start) << c.name;
    }
    EXPECT_NE(read_file(folder.path / "chart.svg").find("<svg"), std::string::npos);
    // The PNG's size is the paper's at its scale.
    for (double scale : {1.0, 3.0}) {
        const fs::path file = folder.path / "scaled.png";
        ASSERT_EQ(write_chart_file(page, file.string(), scale), "");
        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        EXPECT_EQ(cairo_image_surface_get_width(image), static_cast<int>(std::ceil(612 * scale)));
        EXPECT_EQ(cairo_image_surface_get_height(image), static_cast<int>(std::ceil(792 * scale)));
        cairo_surface_destroy(image);
    }
    setenv("TAVLOR_PAPER", "a4", 1);
    ASSERT_EQ(write_chart_file(page, (folder.path / "a4.pdf").string()), "");
    EXPECT_NE(output_of("pdfinfo " + quoted((folder.path / "a4.pdf").string())).find("(A4)"), std::string::npos);
    unsetenv("TAVLOR_PAPER");
    fs::remove_all(folder.path);
    fs::create_directory(folder.path);
    struct Refused {
        std::string path;
        double scale;
        const char* reason;
    };
    for (const Refused& r : {Refused{"chart.jpg", 2, "as .pdf, .svg or .png"}, {"chart", 2, "as .pdf, .svg or .png"},
                             {"missing/chart.png", 2, "No such file"}, {"chart.png", 0, "scale"},
                             {"chart.png", 100, "scale"}}) {
        const std::string reason = write_chart_file(page, (folder.path / r.path).string(), r.scale);
        EXPECT_NE(reason.find(r.reason), std::string::npos) << r.path << ": " << reason;
        EXPECT_TRUE(fs::is_empty(folder.path)) << r.path;
    }
}

TEST_F(ReportChartPage, ChartsAreLeftOutOnlyWhenSwitchedOff) {
    struct Case {
        const char* setting;  // nullptr: unset
        bool wanted;
    };
    for (const Case& c : {Case{nullptr, true}, {"off", false}, {"OFF", false}, {"Off", false}, {"on", true}, {"", true},
                          {"no", true}}) {
        if (c.setting) setenv("TAVLOR_CHARTS", c.setting, 1);
        else unsetenv("TAVLOR_CHARTS");
        EXPECT_EQ(charts_wanted(), c.wanted) << (c.setting ? c.setting : "unset");
    }
}

// The chart is one page after the report's, which read as they do without it; its texts are
// real text. TAVLOR_CHARTS=off gives the PDF without it, and no chart gives no page.
TEST_F(ReportChartPage, FollowsTheReportsOwnPagesUnchanged) {
    TemporaryFolder folder;
    const fs::path prn = folder.path / "KELVIRAN.prn";
    std::ofstream(prn, std::ios::binary) << sample::worked_report("KELVIRAN");
    const std::string spool = read_file(prn);
    ChartPage chart = page_of_values(axis("FLOW RATE (LBS/HR)", AxisScale::Logarithmic), {10, 1000000});
    chart.title = {"KELVIRAN - STEAM PRESSURE-DROP TABLE"};
    chart.panels[0].y.title = "PRESSURE DROP (PSI/100 FT)";
    chart.panels[0].labels.push_back({{10, 1}, "1/2\""});
    const fs::path plain = folder.path / "plain.pdf", with = folder.path / "with.pdf", off = folder.path / "off.pdf",
                   none = folder.path / "none.pdf";
    ASSERT_EQ(write_report_pdf(prn, plain), "");
    ASSERT_EQ(write_report_pdf(prn, with, &chart), "");
    ASSERT_EQ(write_report_pdf(prn, none, nullptr), "");
    setenv("TAVLOR_CHARTS", "off", 1);
    ASSERT_EQ(write_report_pdf(prn, off, &chart), "");
    unsetenv("TAVLOR_CHARTS");
    const int pages = page_count(plain);
    ASSERT_EQ(pages, 2);
    EXPECT_EQ(page_count(with), pages + 1);
    EXPECT_EQ(page_count(off), pages);
    EXPECT_EQ(page_count(none), pages);
    for (int page = 1; page <= pages; ++page) {
        EXPECT_EQ(page_text(with, page), page_text(plain, page)) << "page " << page;
        EXPECT_EQ(page_text(off, page), page_text(plain, page)) << "page " << page;
    }
    const std::string last = page_text(with, pages + 1);
    for (const char* text : {"KELVIRAN - STEAM PRESSURE-DROP TABLE", "FLOW RATE (LBS/HR)", "PRESSURE DROP (PSI/100 FT)",
                             "1,000,000", "100,000", "1/2\""})
        EXPECT_NE(last.find(text), std::string::npos) << text;
    EXPECT_EQ(last.find("e+"), std::string::npos);
    EXPECT_NE(output_of("pdfinfo -f 3 -l 3 " + quoted(with.string())).find("612 x 792"), std::string::npos);
    EXPECT_EQ(read_file(prn), spool);
}
