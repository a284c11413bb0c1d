// tavlor-calc's --chart: the chart each case's report hands to the printer, drawn to the file
// the option names once the run is done: one case's as a PDF, SVG or PNG by the name's
// extension, the cases of a cases file as a PDF of a page each, kept on disk until drawn.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "calc/calculations.h"
#include "calc/inputs.h"
#include "console/chart.h"
#include "console/chart_store.h"
#include "console/print_folder.h"

namespace tavlor {

// Why a --chart file name is refused, or an empty text: "-" (the chart is not written to
// standard output, which has the run's results), a name that does not end in .pdf, .svg or
// .png, and for a run of cases (`cases`) one that is not a PDF.
std::string chart_name_refusal(const std::string& path, bool cases);

class ChartOutput {
public:
    // For a run of the calculation with these --chart, --output and --cases files (an empty
    // text for none); nothing to draw without a chart file. Refuses (RunRefused) a chart file
    // that is the output or the cases file; a paper setting no chart can be drawn on, or
    // charts of cases that cannot be kept, fail (CalcFailure).
    ChartOutput(const Calculation& calculation, std::string path, const std::string& output,
                const std::string& cases);
    ChartOutput(const ChartOutput&) = delete;
    ChartOutput& operator=(const ChartOutput&) = delete;

    // Whether the run draws charts: it names a chart file.
    bool wanted() const { return !path_.empty(); }
    // The chart the report the case has just printed handed to this thread's printer. A
    // report that hands none stops the run (RunRefused): its calculation draws no chart.
    ChartPage printed_chart() const;
    // Prints the case's report on this thread's memory printer, its bytes unused, for its chart.
    ChartPage chart_of(const CaseInputs& inputs) const;
    // Keeps a case's chart, the cases' in their order.
    void add(const ChartPage& chart);
    // Draws the charts taken to the file, which is put in place only when complete: an empty
    // text, or why not. A run that took no chart writes no file; a run of cases says so.
    std::string write();

private:
    const Calculation& calculation_;
    const std::string path_;        // empty: no chart
    PrintFolder folder_;            // the cases' charts are kept in it
    ChartStore kept_;               // the cases' charts, one a page
    std::optional<ChartPage> one_;  // the chart of a run of one case
    std::size_t taken_ = 0;         // the charts kept
};

}  // namespace tavlor
