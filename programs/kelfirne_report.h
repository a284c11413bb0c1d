// KELFIRNE's report: the page header of the gas table with its criteria, over the columns of
// its quantity table; the kit's table report prints it, and its PDF ends with the chart of
// its rows.
#pragma once
#include "kit/run.h"
#include "kit/table_report.h"
#include "programs/kelfirne_input.h"

namespace tavlor {

// The report of a run from its input and the run's job header, pipe specification and
// program; its chart's line is the maximum pressure drop allowed.
TableReport gas_table_report(const RunRecord& run, const GasTableInput& input);

}  // namespace tavlor
