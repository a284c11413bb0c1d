// The end of a pressure-drop table as tavlor-calc gives it.
#include "calc/table_calc.h"

namespace tavlor {
namespace {

std::string end_text(TableEnd end) {
    return end == TableEnd::SeriesComplete ? "series complete" : "largest size exceeded";
}

}  // namespace

void end_table(CaseResult& r, TableEnd end) {
    r.values.push_back(value("table_end", end_text(end)));
    if (end == TableEnd::LargestSizeExceeded)
        r.notes.push_back("the next flow rate of the series needs a pipe larger than 42 inch");
}

}  // namespace tavlor
