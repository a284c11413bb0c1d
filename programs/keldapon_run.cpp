// KELDAPON's run: the start of the table, the material and inside-diameter options, the
// liquid's dialog, the search and the printed table.
#include "programs/keldapon_run.h"

#include "console/screen.h"
#include "engineering/flow_table.h"
#include "engineering/pipe_tables.h"
#include "kit/job_header.h"
#include "kit/line_spec.h"
#include "kit/messages.h"
#include "kit/table_program.h"
#include "kit/table_report.h"
#include "programs/keldapon_input.h"
#include "programs/keldapon_report.h"
#include "programs/keldapon_screens.h"
#include "programs/shared_run.h"

namespace tavlor {

// It still reads the shared record (programs/shared_run.h), which the menu runs it on.
void run_liquid_table(RunRecord&) {
    start_table_run(SharedRun);
    PipeSpec.FluidKind = Fluid::Liquid;  // the line specification screen then leaves name and roughness alone
    enter_job_header(JobHeader, "DESCRIBE SYSTEM");
    load_message_list(true);
    load_run_pipe_sizes(PipeSpec, PipeSizeTable);
    const Material& material = select_liquid_table_material();
    ask_inside_diameter_options(SharedRun);
    const LiquidTableInput input = ask_liquid_table_input();
    LiquidTableSearch search{input.viscosity, input.specific_gravity, input.max_velocity, PipeSpec.Roughness};
    offer_liquid_table_printing();
    show_liquid_table_end(print_table(SharedRun, search, liquid_table_report(material, input)));
}

}  // namespace tavlor
