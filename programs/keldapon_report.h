// KELDAPON's report: the page header of the liquid table with its material and liquid, and
// the columns and pictures of its rows; the kit's table report prints it, and its PDF ends
// with the chart of its rows.
#pragma once
#include "engineering/pipe_tables.h"
#include "kit/run.h"
#include "kit/table_report.h"
#include "programs/keldapon_input.h"

namespace tavlor {

// The report of a run on this material from its input and the run's job header, roughness and
// program; its chart's line is the maximum velocity allowed.
TableReport liquid_table_report(const RunRecord& run, const Material& material, const LiquidTableInput& input);

}  // namespace tavlor
