// KELMOSA2's run: the dialog, the result screen that computes the results line by line, and
// the report on request.
#include "programs/kelmosa2_run.h"

#include "console/screen.h"
#include "kit/messages.h"
#include "programs/kelmosa2_calculation.h"
#include "programs/kelmosa2_input.h"
#include "programs/kelmosa2_report.h"
#include "programs/kelmosa2_screens.h"
#include "programs/shared_run.h"

namespace tavlor {

// It still reads the shared record (programs/shared_run.h), which the menu runs it on.
void run_stock_friction(RunRecord&) {
    begin_program(SharedRun);
    load_message_list(true);
    set_colour(PromptColours);
    clear_screen();
    StockFrictionRun run;
    ask_stock_friction_input(run);
    show_stock_friction_results(run);
    if (offer_stock_friction_printing()) print_stock_friction_report(run);
}

}  // namespace tavlor
