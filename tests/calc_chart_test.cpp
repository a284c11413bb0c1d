// tavlor-calc --chart: the chart of a case's report drawn to a file by its extension, its
// dots where the table's rows say, its texts real text; the cases of a cases file a PDF page
// each; the names and runs it refuses, none of which leaves a file.
#include <gtest/gtest.h>

#include <cairo.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "calc/chart_output.h"
#include "calc_test_support.h"
#include "console/files.h"
#include "console/printer.h"
#include "kit/report_chart.h"
#include "kit/run.h"
#include "tests/chart_check.h"
#include "tests/support/headless.h"
#include "tests/worked_reports.h"

using namespace tavlor;
using namespace chart_check;
using scenario::run_calc;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> SteamTable{"steam-table", "--pressure", "125", "--temperature", "345",
                                          "--max-drop", ".75", "--client", "Acme Pulp", "--description",
                                          "MAIN HEADER", "--date", "12-22-2026"};

std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The cells of a CSV line (CR LF at its end) without quotes, which the table's rows need none of.
std::vector<std::string> cells_of(std::string line) {
    if (line.ends_with('\r')) line.pop_back();
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    return cells;
}

// The chart of the steam table worked out here from the rows its CSV gives.
ChartPage steam_table_from_csv(const std::string& csv) {
    std::stringstream in(csv);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = cells_of(line);
    const auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    FlowTableChart table{{"Acme Pulp", "MAIN HEADER", "12-22-2026"}, 0.75, {}};
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = cells_of(line);
        table.rows.push_back({std::stod(cells.at(column("flow_lb_per_h"))), cells.at(column("nominal_size_in")),
                              std::stod(cells.at(column("pressure_drop_psi_per_100ft"))),
                              std::stod(cells.at(column("velocity_ft_per_min")))});
    }
    return steam_table_chart(table);
}

class CalcChart : public ::testing::Test {
protected:
    void SetUp() override {
        saved_folders = DataFolders;
        DataFolders = {TAVLOR_DATA_DIR};
        unsetenv("TAVLOR_PAPER");
        unsetenv("TAVLOR_CHARTS");
        reset_printer();
        reset_process_state();
    }
    void TearDown() override {
        DataFolders = saved_folders;
        unsetenv("TAVLOR_PAPER");
        unsetenv("TAVLOR_CHARTS");
        reset_printer();
    }
    std::string at(const std::string& name) const { return (folder.path / name).string(); }

    std::vector<std::string> saved_folders;
    TemporaryFolder folder;
};

// The PNG is the page at two pixels a point, the chart the table's own rows make: each
// chosen row's dot in its size's shade where its flow and drop say, blank paper where no row
// is; the table still goes to standard output beside it.
TEST_F(CalcChart, PngHasEachRowsDotWhereItsValuesSay) {
    const scenario::CalcRun csv = run_calc(with(SteamTable, {"--csv"}));
    ASSERT_EQ(csv.status, 0) << csv.err;
    const ChartPage expected = steam_table_from_csv(csv.out);
    ASSERT_GT(expected.panels.at(0).series.size(), 2u);

    const scenario::CalcRun run = run_calc(with(SteamTable, {"--chart", at("table.png")}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("flow_lb_per_h"), std::string::npos) << run.out;

    Drawn layout;
    draw(expected, layout);  // where the expected chart puts everything
    Drawn drawn;
    drawn.image = cairo_image_surface_create_from_png(at("table.png").c_str());
    ASSERT_EQ(cairo_surface_status(drawn.image), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(drawn.image);
    ASSERT_EQ(drawn.width(), 1224);  // Letter, 612 by 792 points
    ASSERT_EQ(drawn.height(), 1584);

    const PanelLayout& drop = layout.layout.panels.at(0);
    const std::vector<ChartSeries>& runs = expected.panels.at(0).series;
    for (const ChartSeries* series : {&runs.front(), &runs[runs.size() / 2], &runs.back()})
        for (const ChartPoint& point : {series->points.front(), series->points.back()}) {
            const ChartPoint where = place(drop, point, true);
            EXPECT_TRUE(near(drawn.at(where.x, where.y), as_colour(chart_shade(series->shade)), 24))
                << point.x << " lb/h, " << point.y << " psi: " << drawn.at(where.x, where.y);
        }
    // No row of 20 lb/h and under drops 0.6 psi or more.
    const ChartPoint empty = place(drop, {15, 0.65}, true);
    EXPECT_EQ(drawn.at(empty.x, empty.y), White);
}

// A PDF (the extension in either case) and an SVG of the same page; the PDF's texts are
// real text with the axes' titles. A report written beside the chart is the report as ever.
TEST_F(CalcChart, PdfAndSvgAreThePageOfTheChart) {
    const scenario::CalcRun pdf = run_calc(with(SteamTable, {"--chart", at("TABLE.PDF")}));
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    ASSERT_EQ(page_count(at("TABLE.PDF")), 1);
    const std::string text = page_text(at("TABLE.PDF"), 1);
    for (const char* expected : {"KELVIRAN - STEAM PRESSURE-DROP TABLE", "CLIENT - Acme Pulp", "DATE - 12-22-2026",
                                 "FLOW RATE (LBS/HR)", "PRESSURE DROP (PSI/100 FT)", "VELOCITY (FT/MIN)",
                                 "ALLOWED DROP .75 PSI/100 FT"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    const scenario::CalcRun svg = run_calc(with(SteamTable, {"--chart", at("table.svg")}));
    ASSERT_EQ(svg.status, 0) << svg.err;
    const std::string drawing = read_file(at("table.svg"));
    EXPECT_TRUE(drawing.starts_with("<?xml")) << drawing.substr(0, 100);
    EXPECT_NE(drawing.find("viewBox=\"0 0 612 792\""), std::string::npos);
    EXPECT_NE(drawing.find("<use xlink:href=\"#glyph"), std::string::npos) << "no text drawn";

    const scenario::CalcRun plain = run_calc(with(SteamTable, {"--report"}));
    const scenario::CalcRun report = run_calc(with(SteamTable, {"--report", "--chart", at("report.pdf")}));
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_EQ(report.out, plain.out);
    EXPECT_EQ(page_text(at("report.pdf"), 1), text);
}

// One page for each case the calculation takes, in the cases' order however many threads
// work them; a refused case is told as ever and draws none; a file of refused cases alone
// writes no chart.
TEST_F(CalcChart, CasesGiveAPageForEachCaseTaken) {
    std::ofstream(at("cases.csv")) << "max-drop\n.75\n0\n.05\n.5\n.25\n.1\n";
    const std::vector<std::string> drops{".75", ".05", ".5", ".25", ".1"};
    for (const char* jobs : {"1", "4"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        const scenario::CalcRun run =
            run_calc(with(SteamTable, {"--cases", at("cases.csv"), "--jobs", jobs, "--chart", at("cases.pdf")}));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("case 2 (line 3): --max-drop"), std::string::npos) << run.err;
        ASSERT_EQ(page_count(at("cases.pdf")), static_cast<int>(drops.size()));
        for (std::size_t k = 0; k < drops.size(); ++k) {
            const std::string page = page_text(at("cases.pdf"), static_cast<int>(k) + 1);
            EXPECT_NE(page.find("ALLOWED DROP " + drops[k] + " PSI/100 FT"), std::string::npos) << k + 1;
        }
        fs::remove(at("cases.pdf"));
    }

    std::ofstream(at("refused.csv")) << "max-drop\n0\n0\n";
    const scenario::CalcRun refused =
        run_calc(with(SteamTable, {"--cases", at("refused.csv"), "--chart", at("none.pdf")}));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("no case drew a chart"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(at("none.pdf")));
}

// Each refusal says why with its status, and leaves the chart file as it was: not there, or
// its old bytes.
TEST_F(CalcChart, RefusalsLeaveNoChart) {
    std::ofstream(at("cases.csv")) << "max-drop\n.75\n";
    std::ofstream(at("old.pdf")) << "old bytes";
    struct Refused {
        const char* name;
        std::vector<std::string> arguments;
        const char* chart;  // the file that is not to change
        int status;
        const char* said;
    };
    const std::string cases = at("cases.csv");
    const std::vector<Refused> refusals{
        {"standard output", with(SteamTable, {"--chart", "-"}), nullptr, 2, "- is not a file here"},
        {"another extension", with(SteamTable, {"--chart", at("chart.jpg")}), "chart.jpg", 2,
         "does not end in .pdf, .svg or .png"},
        {"no extension", with(SteamTable, {"--chart", at("chart")}), "chart", 2, "does not end in .pdf"},
        {"an empty name", with(SteamTable, {"--chart", ""}), nullptr, 2, "--chart: an empty file name"},
        {"a PNG of cases", with(SteamTable, {"--cases", cases, "--chart", at("cases.png")}), "cases.png", 2,
         "only a PDF holds"},
        {"an SVG of cases", with(SteamTable, {"--cases", cases, "--chart", at("cases.SVG")}), "cases.SVG", 2,
         "only a PDF holds"},
        {"the output file", with(SteamTable, {"--output", at("out.pdf"), "--chart", at("./out.pdf")}), "out.pdf", 2,
         "is the same file as --output"},
        {"a calculation with no report",
         {"steam-properties", "--pressure", "100", "--temperature", "400", "--chart", at("props.pdf")}, "props.pdf", 2,
         "steam-properties has no printed report"},
        {"a case refused", {"steam-table", "--pressure", "125", "--temperature", "345", "--max-drop", "0", "--chart",
                            at("old.pdf")}, "old.pdf", 2, "--max-drop"},
        {"a folder that is not there", with(SteamTable, {"--chart", at("missing/chart.png")}), "missing/chart.png", 1,
         "--chart: cannot write"},
    };
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.name);
        const scenario::CalcRun run = run_calc(r.arguments);
        EXPECT_EQ(run.status, r.status) << run.err;
        EXPECT_NE(run.err.find(r.said), std::string::npos) << run.err;
        if (!r.chart) continue;
        if (std::string(r.chart) == "old.pdf") EXPECT_EQ(read_file(at("old.pdf")), "old bytes");
        else EXPECT_FALSE(fs::exists(at(r.chart)));
    }
    // The cases file is never drawn over, whatever its name.
    std::ofstream(at("cases-in.pdf")) << "max-drop\n.75\n";
    const scenario::CalcRun over =
        run_calc(with(SteamTable, {"--cases", at("cases-in.pdf"), "--chart", at("cases-in.pdf")}));
    EXPECT_EQ(over.status, 2);
    EXPECT_NE(over.err.find("is the same file as --cases"), std::string::npos) << over.err;
    EXPECT_EQ(read_file(at("cases-in.pdf")), "max-drop\n.75\n");

    setenv("TAVLOR_PAPER", "foolscap", 1);
    const scenario::CalcRun paper = run_calc(with(SteamTable, {"--chart", at("paper.pdf")}));
    EXPECT_EQ(paper.status, 1);
    EXPECT_NE(paper.err.find("--chart: no chart can be drawn: TAVLOR_PAPER=foolscap"), std::string::npos) << paper.err;
    EXPECT_EQ(paper.out, "");
    EXPECT_FALSE(fs::exists(at("paper.pdf")));
}

// The worked example of each program: the chart its report hands over, titled with its name.
TEST_F(CalcChart, EachCalculationDrawsItsReportsChart) {
    for (const sample::WorkedExample& example : sample::worked_examples()) {
        SCOPED_TRACE(example.program);
        const std::string chart = at(example.arguments.front() + ".pdf");
        const scenario::CalcRun run = run_calc(with(example.arguments, {"--chart", chart}));
        EXPECT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(page_count(chart), 1);
        const std::string text = page_text(chart, 1);
        EXPECT_EQ(text.find(std::string(example.program) + " - "), text.find_first_not_of(" \n")) << text;
    }
}

// A report that hands no chart to the printer stops the run, saying its calculation draws
// none, and leaves no file.
TEST_F(CalcChart, AReportWithoutAChartIsRefused) {
    const Calculation plain{"plain", "a report with no chart", {}, nullptr, [](const CaseInputs&) {
                                return captured_report([] {
                                    begin_report("PLAIN");
                                    printer_text("NO CHART");
                                    printer_line_end();
                                    end_report();
                                });
                            }};
    ChartOutput chart(plain, at("plain.pdf"), "", "");
    try {
        chart.add(chart.chart_of({}));
        ADD_FAILURE() << "a report without a chart was taken";
    } catch (const RunRefused& refused) {
        EXPECT_EQ(refused.message, "--chart: plain draws no chart yet");
    }
    EXPECT_EQ(chart.write(), "");
    EXPECT_FALSE(fs::exists(at("plain.pdf")));
}

}  // namespace
