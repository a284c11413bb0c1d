// KELMOSA2's run: the dialog, the result screen that computes the results line by line, and
// the report on request.
#include "programs/kelmosa2_run.h"

#include "console/screen.h"
#include "kit/messages.h"
#include "programs/kelmosa2_calculation.h"
#include "programs/kelmosa2_input.h"
#include "programs/kelmosa2_report.h"
#include "programs/kelmosa2_screens.h"

namespace tavlor {

void run_stock_friction(RunRecord& run) {
    begin_program(run);
    load_message_list(true);
    set_colour(PromptColours);
    clear_screen();
    StockFrictionRun friction;
    ask_stock_friction_input(run, friction);
    show_stock_friction_results(friction);
    if (offer_stock_friction_printing(run)) print_stock_friction_report(run, friction);
}

}  // namespace tavlor
