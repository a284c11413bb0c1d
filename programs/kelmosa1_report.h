// KELMOSA1's printed report: the criteria, the listed sizes with their velocity and head loss;
// its PDF ends with the chart of the listed sizes.
#pragma once
#include <string_view>

#include "kit/run.h"
#include "programs/kelmosa1_calculation.h"

namespace tavlor {

// The report of a sizing whose listed rows have their head losses, for the stock of this name,
// under the run's job header and date, named after the run's program; the printer preparation
// on KeyHintRow first, the closing form feeds last; its chart handed to the printer for the PDF.
void print_stock_sizing_report(const RunRecord& run, const StockSizingRun& sizing, std::string_view stock_name);

}  // namespace tavlor
