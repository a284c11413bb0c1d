// KELSUMO's report: 132 columns in condensed print, the page header repeated after every 34
// segment lines, the totals, the pipe selection and the notes of the raised flags; its PDF
// ends with the chart of the line.
#pragma once

#include "kit/run.h"
#include "programs/kelsumo_calculation.h"
#include "programs/kelsumo_input.h"

namespace tavlor {

// A finished run: the confirmed input and what the calculation made of it.
struct SteamLineResult {
    SteamLineInput input;
    LineSize size;  // D of the march; for capability 1 also the selected pipe's label
    SegmentTable table;
    RunFlags flags;
};

// The equivalent feet after this many segments of the line, (i - 1) · L / N for segment i's
// start, as the report prints them.
float feet_after(const SteamLineRun& line, int segments);

// The printer preparation on row 16, then the whole report of the result, closed: the run's
// job header, report date, program and steam model in its page header, its segment lines in
// the columns of the quantity table, and its chart handed to the printer for the PDF.
void print_sizing_report(const RunRecord& run, const SteamLineResult& result);

}  // namespace tavlor
