// Taking each case's chart from the printer, and drawing the charts to the --chart file.
#include "calc/chart_output.h"

#include <filesystem>
#include <system_error>

#include "calc/inputs.h"
#include "console/output_file.h"
#include "console/printer.h"
#include "console/report_pdf.h"
#include "console/settings.h"
#include "console/shown_text.h"

namespace tavlor {

std::string chart_name_refusal(const std::string& path, bool cases) {
    if (path == "-")
        return "--chart: - is not a file here, since standard output has the results: name a file FILE.pdf, "
               "FILE.svg or FILE.png";
    if (!chart_file_name(path))
        return "--chart: \"" + path + "\" does not end in .pdf, .svg or .png (in either case), which say how the "
               "chart is drawn";
    if (cases && !pdf_file_name(path))
        return "--chart with --cases draws a page a case, which only a PDF holds: name a .pdf file";
    return {};
}

namespace {

// Whether two names reach one file: through links, or, for a file not there yet, by one path.
bool same_file(const std::string& a, const std::string& b) {
    std::error_code error_a, error_b;
    const std::filesystem::path path_a = std::filesystem::weakly_canonical(std::filesystem::absolute(a, error_a), error_a);
    const std::filesystem::path path_b = std::filesystem::weakly_canonical(std::filesystem::absolute(b, error_b), error_b);
    return replaces_file(a, b) || (!error_a && !error_b && path_a == path_b);
}

}  // namespace

ChartOutput::ChartOutput(const CommandLine& given) : given_(given) {
    if (given.chart.empty()) return;
    for (const auto& [input, words] : {std::pair{given.output, "--output"}, {given.cases, "--cases"}})
        if (!input.empty() && input != "-" && same_file(given.chart, input))
            throw RunRefused{"--chart: \"" + given.chart + "\" is the same file as " + words + " \"" + input +
                             "\", which drawing the chart would replace"};
    if (const std::vector<std::string> refusals = settings_refusals({Setting::Paper}); !refusals.empty())
        throw CalcFailure{"--chart: no chart can be drawn: " + refusals.front()};
    if (given.cases.empty()) return;
    std::string reason = folder_.make();
    if (reason.empty()) reason = kept_.open(folder_.path("cases.charts"));
    if (!reason.empty()) throw CalcFailure{"--chart: the cases' charts cannot be kept: " + reason};
}

void ChartOutput::take_printed() {
    if (given_.chart.empty()) return;
    const ChartPage* chart = report_chart();
    if (!chart) throw RunRefused{"--chart: " + std::string(given_.calculation->name) + " draws no chart yet"};
    if (kept_.is_open()) kept_.add(*chart);
    else one_ = *chart;
    ++taken_;
}

void ChartOutput::take_report(const CaseInputs& inputs) {
    if (given_.chart.empty()) return;
    given_.calculation->report(inputs);
    take_printed();
}

int ChartOutput::write(std::ostream& err) {
    if (given_.chart.empty()) return 0;
    std::string reason;
    if (taken_ == 0) {
        // A single case's failure is told already; of a run of cases, that none drew a page.
        if (!kept_.is_open()) return 0;
        reason = "no case drew a chart, so \"" + given_.chart + "\" was not written";
    } else if (kept_.is_open()) {
        reason = kept_.read_back();
        if (reason.empty()) reason = write_charts_pdf(given_.chart, [this] { return kept_.next(); });
        if (reason.empty()) reason = kept_.failure();
    } else {
        reason = write_chart_file(*one_, given_.chart);
    }
    if (reason.empty()) return 0;
    err << shown_text(std::string(CommandName) + ": --chart: " + reason) << "\n";
    return 1;
}

}  // namespace tavlor
