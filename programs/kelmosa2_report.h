// KELMOSA2's printed report: the criteria and results, the coefficients and F factors, and
// the note on a velocity below V MAX; its PDF ends with the chart of the stock's friction curve.
#pragma once
#include <string>
#include <string_view>

#include "kit/run.h"
#include "programs/kelmosa2_calculation.h"

namespace tavlor {

// The report of a computed friction run, with the run's job header, date and program: the
// printer preparation on KeyHintRow first, the closing form feeds last; its chart handed to
// the printer for the PDF.
void print_stock_friction_report(const RunRecord& run, const StockFrictionRun& friction);

// A label, the value through its picture directly after it, and the unit: how the report and
// the result screen write a result.
std::string pictured(std::string_view label, std::string_view picture, float value, std::string_view unit);

}  // namespace tavlor
