// KELFIRNE's report: the page header of the gas table with its criteria, and the columns and
// pictures of its rows; the kit's table report prints it.
#pragma once
#include "kit/table_report.h"
#include "programs/kelfirne_input.h"

namespace tavlor {

// The report of a run from its input and the run's JobHeader, PipeSpec and VersionText.
TableReport gas_table_report(const GasTableInput& input);

}  // namespace tavlor
