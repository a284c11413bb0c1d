// The end of a pressure-drop table as tavlor-calc gives it.
#include "calc/table_calc.h"

namespace tavlor {
namespace {

std::string end_text(TableEnd end) {
    return end == TableEnd::SeriesComplete ? "series complete" : "largest size exceeded";
}

}  // namespace

std::vector<ResultColumn> result_columns(const TableColumns& columns) {
    return {columns.flow, columns.nominal_size, columns.inside_diameter, columns.loss, columns.velocity};
}

void end_table(CaseResult& r, TableEnd end) {
    r.values.push_back(value(TableEndQuantity, end_text(end)));
    if (end == TableEnd::LargestSizeExceeded)
        r.notes.push_back("the next flow rate of the series needs a pipe larger than 42 inch");
}

}  // namespace tavlor
