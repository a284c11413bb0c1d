// KELFIRNE's run: the start of the table, the dialog, the search and the printed table.
#include "programs/kelfirne_run.h"

#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "kit/table_program.h"
#include "kit/table_report.h"
#include "programs/kelfirne_input.h"
#include "programs/kelfirne_report.h"
#include "programs/kelfirne_screens.h"
#include "programs/shared_run.h"

namespace tavlor {

// It still reads the shared record (programs/shared_run.h), which the menu runs it on.
void run_gas_table(RunRecord&) {
    start_pipe_table_run(SharedRun, "DESCRIBE GAS SYSTEM");
    const GasTableInput input = ask_gas_table_input();
    GasTableSearch search = start_gas_table(input.pressure, input.temperature, input.specific_gravity, input.viscosity,
                                            input.max_pressure_drop, PipeSpec.Roughness);
    offer_gas_table_printing();
    show_gas_table_end(print_table(SharedRun, search, gas_table_report(input)));
}

}  // namespace tavlor
