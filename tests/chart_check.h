// Charts drawn for the tests: a page written as a PNG at a known scale and read back pixel by
// pixel, the values' places worked out afresh from the axes' ranges, and the texts' boxes
// checked against each other, the frames, the page and the lines drawn in the frames.
#pragma once
#include <cairo.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "console/chart.h"
#include "console/report_pdf.h"

namespace chart_check {

// A folder of the test's own, removed with it.
struct TemporaryFolder {
    std::filesystem::path path;
    TemporaryFolder() {
        char name[] = "/tmp/tavlor-chart-XXXXXX";
        if (::mkdtemp(name)) path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// What a shell command writes on its output.
inline std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
        ::pclose(pipe);
    }
    return out;
}

inline std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The text of one page of a PDF, laid out as on the page.
inline std::string page_text(const std::filesystem::path& pdf, int page) {
    const std::string n = std::to_string(page);
    return output_of("pdftotext -layout -f " + n + " -l " + n + " " + quoted(pdf) + " - 2>/dev/null");
}

// The pages of a PDF; -1 when it is none.
inline int page_count(const std::filesystem::path& pdf) {
    const std::string info = output_of("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// Pixels a point of the page, as the tests draw it.
inline constexpr double Scale = 2;

struct Colour {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Colour&) const = default;
};
inline constexpr Colour White{255, 255, 255};

inline Colour as_colour(tavlor::ChartColour c) { return {c.red, c.green, c.blue}; }

inline bool near(Colour a, Colour b, int by = 2) {
    return std::abs(a.red - b.red) <= by && std::abs(a.green - b.green) <= by && std::abs(a.blue - b.blue) <= by;
}

inline std::ostream& operator<<(std::ostream& out, Colour c) {
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// A chart as it was drawn: where its things went, and its pixels.
struct Drawn {
    tavlor::ChartLayout layout;
    cairo_surface_t* image = nullptr;
    Drawn() = default;
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
    ~Drawn() {
        if (image) cairo_surface_destroy(image);
    }
    int width() const { return cairo_image_surface_get_width(image); }
    int height() const { return cairo_image_surface_get_height(image); }
    // The pixel under a place of the page, in points.
    Colour at(double x, double y) const {
        const int column = static_cast<int>(std::floor(x * Scale)), row = static_cast<int>(std::floor(y * Scale));
        if (column < 0 || row < 0 || column >= width() || row >= height()) return {-1, -1, -1};
        const unsigned char* data = cairo_image_surface_get_data(image);
        std::uint32_t pixel;
        std::memcpy(&pixel, data + row * cairo_image_surface_get_stride(image) + column * 4, 4);
        return {static_cast<int>(pixel >> 16 & 255), static_cast<int>(pixel >> 8 & 255), static_cast<int>(pixel & 255)};
    }
};

// Draws the page to a PNG through the chart file writer and reads it back.
inline void draw(const tavlor::ChartPage& page, Drawn& drawn) {
    TemporaryFolder folder;
    const std::string png = (folder.path / "chart.png").string();
    ASSERT_EQ(tavlor::write_chart_file(page, png, Scale, &drawn.layout), "");
    drawn.image = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(drawn.image), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(drawn.image);
}

// Where a value lies on an axis between start (its low end) and end, worked out here.
inline double along(double value, double low, double high, bool log, double start, double end) {
    const double fraction = log ? std::log10(value / low) / std::log10(high / low) : (value - low) / (high - low);
    return start + fraction * (end - start);
}

// The page place of a value pair in a panel.
inline tavlor::ChartPoint place(const tavlor::PanelLayout& panel, tavlor::ChartPoint value, bool x_log = false,
                                bool y_log = false) {
    return {along(value.x, panel.x_low, panel.x_high, x_log, panel.plot.left, panel.plot.right),
            along(value.y, panel.y_low, panel.y_high, y_log, panel.plot.bottom, panel.plot.top)};
}

inline bool overlap(const tavlor::ChartBox& a, const tavlor::ChartBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline bool within(const tavlor::ChartBox& inner, const tavlor::ChartBox& outer) {
    return inner.left >= outer.left - 1e-6 && inner.right <= outer.right + 1e-6 && inner.top >= outer.top - 1e-6 &&
           inner.bottom <= outer.bottom + 1e-6;
}

// No text overlaps another, each lies on the page with its margin, and none crosses a frame:
// each is wholly inside or wholly outside every panel's frame.
inline void expect_clear(const tavlor::ChartLayout& layout, double width = 612, double height = 792) {
    const tavlor::ChartBox page{18, 18, width - 18, height - 18};
    for (std::size_t a = 0; a < layout.texts.size(); ++a) {
        const tavlor::PlacedText& text = layout.texts[a];
        EXPECT_TRUE(within(text.box, page)) << text.text;
        EXPECT_LT(text.box.left, text.box.right) << text.text;
        for (std::size_t b = a + 1; b < layout.texts.size(); ++b)
            EXPECT_FALSE(overlap(text.box, layout.texts[b].box)) << text.text << " over " << layout.texts[b].text;
        for (const tavlor::PanelLayout& panel : layout.panels) {
            const tavlor::ChartBox inner{panel.plot.left + 1, panel.plot.top + 1, panel.plot.right - 1, panel.plot.bottom - 1};
            EXPECT_TRUE(within(text.box, inner) || !overlap(text.box, panel.plot)) << text.text << " crosses a frame";
        }
    }
}

// The lines a panel draws in its frame, from end to end on the page: its limits' and marks',
// and its series' pieces too when asked.
struct Line {
    tavlor::ChartPoint from, to;
};
inline std::vector<Line> lines_of(const tavlor::PanelLayout& drawn, const tavlor::ChartPanel& panel, bool plotted) {
    const bool x_log = panel.x.scale == tavlor::AxisScale::Logarithmic, y_log = panel.y.scale == tavlor::AxisScale::Logarithmic;
    std::vector<Line> lines;
    for (const tavlor::ChartLimit& limit : panel.limits) {
        const double y = place(drawn, {drawn.x_low, limit.y}, x_log, y_log).y;
        lines.push_back({{drawn.plot.left, y}, {drawn.plot.right, y}});
    }
    for (const tavlor::ChartMark& mark : panel.marks) {
        const double x = place(drawn, {mark.x, drawn.y_low}, x_log, y_log).x;
        lines.push_back({{x, drawn.plot.top}, {x, drawn.plot.bottom}});
    }
    if (plotted)
        for (const tavlor::ChartSeries& series : panel.series)
            for (std::size_t k = 1; k < series.points.size(); ++k)
                lines.push_back({place(drawn, series.points[k - 1], x_log, y_log), place(drawn, series.points[k], x_log, y_log)});
    return lines;
}

// The line passes through the box, or within half a point of it (half a line's width): looked
// at a twentieth of a point apart along it, inside the frame.
inline bool crosses(const Line& line, const tavlor::ChartBox& box, const tavlor::ChartBox& plot) {
    const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
    const int steps = std::max(1, static_cast<int>(length * 20));
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const tavlor::ChartPoint p{line.from.x + t * (line.to.x - line.from.x), line.from.y + t * (line.to.y - line.from.y)};
        if (within({p.x, p.y, p.x, p.y}, plot) && p.x > box.left - 0.5 && p.x < box.right + 0.5 && p.y > box.top - 0.5 &&
            p.y < box.bottom + 0.5)
            return true;
    }
    return false;
}

// No text in a panel's frame is crossed by one of its limits' or marks' lines.
inline void expect_off_lines(const tavlor::ChartLayout& layout, const tavlor::ChartPage& page) {
    ASSERT_EQ(layout.panels.size(), page.panels.size());
    for (std::size_t k = 0; k < page.panels.size(); ++k) {
        const tavlor::PanelLayout& drawn = layout.panels[k];
        for (const Line& line : lines_of(drawn, page.panels[k], false))
            for (const tavlor::PlacedText& text : layout.texts)
                EXPECT_FALSE(crosses(line, text.box, drawn.plot)) << text.text << " crossed in panel " << k;
    }
}

inline bool has_text(const tavlor::ChartLayout& layout, const std::string& text) {
    for (const tavlor::PlacedText& placed : layout.texts)
        if (placed.text == text) return true;
    return false;
}

}  // namespace chart_check
