// Taking each case's chart from the printer, and drawing the charts to the --chart file.
#include "calc/chart_output.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "console/output_file.h"
#include "console/printer.h"
#include "console/report_pdf.h"
#include "console/settings.h"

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

// The path a name reaches, its links followed as far as it is there; empty when unknown.
std::filesystem::path reached(const std::string& name) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(name, error), error);
    return error ? std::filesystem::path() : path;
}

// Whether two names reach one file: through links, or, for a file not there yet, by one path.
bool same_file(const std::string& a, const std::string& b) {
    return replaces_file(a, b) || (!reached(a).empty() && reached(a) == reached(b));
}

}  // namespace

ChartOutput::ChartOutput(const Calculation& calculation, std::string path, const std::string& output,
                         const std::string& cases)
    : calculation_(calculation), path_(std::move(path)) {
    if (path_.empty()) return;
    for (const auto& [input, words] : {std::pair{output, "--output"}, {cases, "--cases"}})
        if (!input.empty() && input != "-" && same_file(path_, input))
            throw RunRefused{"--chart: \"" + path_ + "\" is the same file as " + words + " \"" + input +
                             "\", which drawing the chart would replace"};
    if (const std::vector<std::string> refusals = settings_refusals({Setting::Paper}); !refusals.empty())
        throw CalcFailure{"--chart: no chart can be drawn: " + refusals.front()};
    if (cases.empty()) return;
    std::string reason = folder_.make();
    if (reason.empty()) reason = kept_.open(folder_.path("cases.charts"));
    if (!reason.empty()) throw CalcFailure{"--chart: the cases' charts cannot be kept: " + reason};
}

ChartPage ChartOutput::printed_chart() const {
    const ChartPage* chart = report_chart();
    if (!chart) throw RunRefused{"--chart: " + std::string(calculation_.name) + " draws no chart yet"};
    return *chart;
}

ChartPage ChartOutput::chart_of(const CaseInputs& inputs) const {
    calculation_.report(inputs);
    return printed_chart();
}

void ChartOutput::add(const ChartPage& chart) {
    if (kept_.is_open()) kept_.add(chart);
    else one_ = chart;
    ++taken_;
}

std::string ChartOutput::write() {
    if (path_.empty()) return {};
    // A single case's failure is told already; of a run of cases, that none drew a page.
    if (taken_ == 0) return kept_.is_open() ? "no case drew a chart, so \"" + path_ + "\" was not written" : "";
    if (!kept_.is_open()) return write_chart_file(*one_, path_);
    std::string reason = kept_.read_back();
    if (reason.empty()) reason = write_charts_pdf(path_, [this] { return kept_.next(); });
    return reason.empty() ? kept_.failure() : reason;
}

}  // namespace tavlor
