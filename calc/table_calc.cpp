// What tavlor-calc's pressure-drop tables share: their pipe options and the end of a table.
#include "calc/table_calc.h"

namespace tavlor {
namespace {

std::string end_text(TableEnd end) {
    return end == TableEnd::SeriesComplete ? "series complete" : "largest size exceeded";
}

}  // namespace

std::vector<CalcOption> table_pipe_options() {
    return {
        {"spec-name", "TEXT", "the pipe specification's name, at most 19 characters (CS - STD WT)"},
        {"roughness", "FT", "the absolute roughness as typed, at most 7 characters (.00015)"},
        size_option(),
    };
}

CalcOption size_option() {
    return {"id", "SIZE=INCHES", "the inside diameter of a nominal size, as 6=6.065; may be repeated", true};
}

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
