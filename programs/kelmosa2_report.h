// KELMOSA2's result screen, computed line by line, the hard-copy question and the printed
// report with its coefficients, F factors and the note on a velocity below V MAX.
#pragma once
#include <string>

#include "programs/kelmosa2_calculation.h"

namespace tavlor {

// Computes and shows the results of confirmed input, each value just before its line, then
// asks the hard-copy question in `answer`: Y prints the report, N returns.
void show_friction_results(StockFrictionRun& run, std::string& answer);

// The report of a computed run: the printer preparation on KeyHintRow first, the closing
// form feeds last.
void print_stock_friction_report(const StockFrictionRun& run);

}  // namespace tavlor
