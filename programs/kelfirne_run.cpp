// KELFIRNE's run: the start of the table, the dialog, the search and the printed table.
#include "programs/kelfirne_run.h"

#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "kit/table_program.h"
#include "kit/table_report.h"
#include "programs/kelfirne_input.h"
#include "programs/kelfirne_report.h"
#include "programs/kelfirne_screens.h"

namespace tavlor {

void run_gas_table(RunRecord& run) {
    start_pipe_table_run(run, "DESCRIBE GAS SYSTEM");
    const GasTableInput input = ask_gas_table_input(run);
    GasTableSearch search = start_gas_table(run, input);
    offer_gas_table_printing();
    show_gas_table_end(print_table(run, search, gas_table_report(run, input)));
}

}  // namespace tavlor
