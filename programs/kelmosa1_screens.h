// KELMOSA1's screens after the dialog: the result list of the sizes inside the velocity band
// and the hard-copy question on it that offers printing, and the two screens that end a run
// without a result list.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "kit/run.h"
#include "programs/kelmosa1_calculation.h"

namespace tavlor {

// The listed sizes with their velocity and head loss, each row's loss computed as the row is
// shown, so that a fault shows after the rows before it. The run has been scanned and lists
// sizes.
void show_stock_sizing_results(StockSizingRun& sizing);

// The hard-copy question on the result list, kept in the run's answer text; true for Y, which
// prints the report.
bool offer_stock_sizing_printing(RunRecord& run);

// The three lines of the screen that ends a scan with a velocity no size can meet
// (MinimumVelocityFailure or MaximumVelocityFailure).
std::array<std::string, 3> velocity_failure_lines(const StockSizingRun& sizing, StockScanEnd end);

// The screen of a bound no size can meet, with its question, read into the run's answer text;
// true when the user answers Y, to change the criteria in a new run.
bool show_velocity_failure(RunRecord& run, const StockSizingRun& sizing, StockScanEnd end);

inline constexpr std::string_view NoSizeText = "There are no pipe sizes on file which meet your criteria";

// The screen of a band no size lies in; returns after a key.
void show_no_size();

}  // namespace tavlor
