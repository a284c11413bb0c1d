// The end of a pressure-drop table as tavlor-calc gives it.
#include "calc/table_calc.h"

namespace tavlor {
namespace {

std::string end_text(TableEnd end) {
    return end == TableEnd::SeriesComplete ? "series complete" : "largest size exceeded";
}

}  // namespace

std::vector<std::string> column_names(const TableColumns& columns) {
    return {column_name(columns.flow), column_name(columns.nominal_size), column_name(columns.inside_diameter),
            column_name(columns.loss), column_name(columns.velocity)};
}

void end_table(CaseResult& r, TableEnd end) {
    r.values.push_back(value(TableEndQuantity, end_text(end)));
    if (end == TableEnd::LargestSizeExceeded)
        r.notes.push_back("the next flow rate of the series needs a pipe larger than 42 inch");
}

}  // namespace tavlor
