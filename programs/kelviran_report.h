// KELVIRAN's report: the page header of the steam table with its criteria and the steam state
// of its search, and the columns and pictures of its rows; the kit's table report prints it.
#pragma once
#include "engineering/flow_table.h"
#include "kit/table_report.h"
#include "programs/kelviran_input.h"

namespace tavlor {

// The report of a run from its input, the steam state of its search and the run's JobHeader,
// PipeSpec and VersionText.
TableReport steam_table_report(const SteamTableInput& input, const SteamTableSearch& steam);

}  // namespace tavlor
