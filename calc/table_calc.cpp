// What tavlor-calc's pressure-drop tables share: their pipe options and the end of a table.
#include "calc/table_calc.h"

#include "kit/line_spec.h"

namespace tavlor {
namespace {

// Holds what the pressure-drop tables have in common whatever their fluid: the pipe options, the
// order of the result columns, and the value and note that close a table. end_table() takes the
// ending that collect_rows() returns, so the rows are in place before it runs.
std::string end_text(TableEnd end) {
    return end == TableEnd::SeriesComplete ? "series complete" : "largest size exceeded";
}

}  // namespace

std::vector<CalcOption> table_pipe_options() {
    return {
        {"spec-name", "TEXT", "the pipe specification's name, at most 19 characters (CS - STD WT)"},
        {"roughness", "FT", "the absolute roughness as typed, at most 7 characters (.00015)", false,
         &PipeRoughness.unit},
        size_option(),
    };
}

CalcOption size_option() {
    return {"id", "SIZE=INCHES", "the inside diameter of a nominal size, as 6=6.065; may be repeated", true,
            &units::Inches};
}

// Has to keep the order of the cells collect_rows() pushes for a row, or headings would stand over
// the wrong values.
std::vector<ResultColumn> result_columns(const TableColumns& columns) {
    return {columns.flow, columns.nominal_size, columns.inside_diameter, columns.loss, columns.velocity};
}

void end_table(CaseResult& r, TableEnd end) {
    r.values.push_back(value(TableEndQuantity, end_text(end)));
    if (end == TableEnd::LargestSizeExceeded)
        r.notes.push_back("the next flow rate of the series needs a pipe larger than 42 inch");
}

}  // namespace tavlor
