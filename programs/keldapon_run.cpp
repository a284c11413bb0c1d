// KELDAPON's run: the start of the table, the material and inside-diameter options, the
// liquid's dialog, the search and the printed table.
#include "programs/keldapon_run.h"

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

namespace tavlor {

void run_liquid_table(RunRecord& run) {
    start_table_run(run);
    run.pipe.FluidKind = Fluid::Liquid;  // the line specification screen then leaves name and roughness alone
    enter_job_header(run.job, "DESCRIBE SYSTEM");
    load_message_list(true);
    load_run_pipe_sizes(run.pipe, run.sizes);
    const Material& material = select_liquid_table_material(run);
    ask_inside_diameter_options(run);
    const LiquidTableInput input = ask_liquid_table_input(run);
    LiquidTableSearch search{input.viscosity, input.specific_gravity, input.max_velocity, run.pipe.Roughness};
    offer_liquid_table_printing();
    show_liquid_table_end(print_table(run, search, liquid_table_report(run, material, input)));
}

}  // namespace tavlor
