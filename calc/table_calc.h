// What tavlor-calc's three pressure-drop tables share: the rows a table's search finds as the
// case's rows, why the table ended, and the table printed as the program prints it.
#pragma once
#include <string>
#include <vector>

#include "calc/calculations.h"
#include "calc/results.h"
#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "kit/report.h"
#include "kit/table_program.h"
#include "kit/table_report.h"

namespace tavlor {

// The options of the steam and gas tables' line specification screen: its name, its roughness
// and the inside diameters (size_option), which the liquid table takes too.
std::vector<CalcOption> table_pipe_options();
CalcOption size_option();

// Why the table ended, a value of every table's case.
inline constexpr Quantity TableEndQuantity{.name = "table_end", .unit = units::None};

// The table's five columns, in the report's order.
std::vector<ResultColumn> result_columns(const TableColumns& columns);

// The rows a search finds in the sizes, with the size's label and inside diameter, under the
// table's columns; gives why the table ended.
template <class Search>
TableEnd collect_rows(Search& search, const PipeSizes& sizes, const TableColumns& columns, CaseResult& r) {
    r.columns = result_columns(columns);
    return for_each_table_row(search, sizes, [&r, &sizes](int, const TableRow& row) {
        const PipeSizeEntry& size = sizes[static_cast<std::size_t>(row.size_index)];
        r.rows.push_back({row.flow, size.label, size.inside_diameter, row.loss, row.velocity});
    });
}

// The end of a table, and the note of a table that stopped short of its series.
void end_table(CaseResult& r, TableEnd end);

// The table as the program prints it on the run's record, closed as its end screen closes it.
template <class Search>
std::string table_report(const RunRecord& run, Search& search, const TableReport& report) {
    return captured_report([&] {
        print_table(run, search, report);
        finish_report();
    });
}

}  // namespace tavlor
