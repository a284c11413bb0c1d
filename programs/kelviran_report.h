// KELVIRAN's report: the page header of the steam table with its criteria and the steam state
// of its search, over the columns of its quantity table; the kit's table report prints it, and
// its PDF ends with the chart of its rows.
#pragma once
#include "engineering/flow_table.h"
#include "kit/run.h"
#include "kit/table_report.h"
#include "programs/kelviran_input.h"

namespace tavlor {

// The report of a run from its input, the steam state of its search, and the run's job
// header, pipe specification, program and steam model; its chart's line is the maximum
// allowable pressure drop.
TableReport steam_table_report(const RunRecord& run, const SteamTableInput& input, const SteamTableSearch& steam);

}  // namespace tavlor
