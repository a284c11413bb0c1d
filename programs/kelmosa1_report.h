// KELMOSA1's result list of the sizes inside the velocity band, the hard-copy question and
// the printed report.
#pragma once
#include <string>
#include <string_view>

#include "programs/kelmosa1_calculation.h"

namespace tavlor {

// The listed sizes with their velocity and head loss, each row's loss computed as the row is
// shown; then the hard-copy question in `answer`, where Y prints the report and N returns.
// The run has been scanned and lists sizes.
void show_stock_sizes(StockSizingRun& run, std::string_view stock_name, std::string& answer);

// The report of a run whose listed rows have their head losses, for the stock of this name;
// the printer preparation on KeyHintRow first, the closing form feeds last.
void print_stock_sizing_report(const StockSizingRun& run, std::string_view stock_name);

}  // namespace tavlor
