// The run skeleton of the three pressure-drop tables: the start of a run, the pipe data and
// inside-diameter options, the rows as the search finds them, and the end screen that closes
// the report.
#pragma once
#include <string_view>
#include <variant>

#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "kit/run.h"

namespace tavlor {

// What every table sets at the start of a run: the row of its printing messages, and the
// cleared screen in 15 on 4.
void start_table_run(const RunRecord& run);

// The start of a run of the steam and gas tables, in their order: the standard pipe
// specification where the run has none, the start above, the programs' MessageList, the
// run's sizes, the inside-diameter options, the roughness from its text, and the job header
// with the program's description label.
void start_pipe_table_run(RunRecord& run, std::string_view job_label);

// The rows of a table as its search finds them in the run's pipe sizes, each handed at once
// to take(number, row), numbered from 1; gives why the table ended. No row is stored.
template <class Search, class Take>
TableEnd for_each_table_row(Search& search, const PipeSizes& sizes, Take&& take) {
    for (int number = 1;; ++number) {
        const TableStep step = next_row(search, sizes);
        if (const auto* end = std::get_if<TableEnd>(&step)) return *end;
        take(number, std::get<TableRow>(step));
    }
}

// The end screen: the message for why the table ended (series_complete names the end of
// the program's flow series), the report's closing form feeds, and a key.
void show_table_end(TableEnd end, std::string_view series_complete);

}  // namespace tavlor
