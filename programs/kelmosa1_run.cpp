// KELMOSA1's run: the dialog, the scan of the sizes, and the result list with its report or
// the screen that ends the run without one.
#include "programs/kelmosa1_run.h"

#include <cstddef>

#include "console/screen.h"
#include "engineering/stock_tables.h"
#include "kit/messages.h"
#include "programs/kelmosa1_calculation.h"
#include "programs/kelmosa1_input.h"
#include "programs/kelmosa1_report.h"
#include "programs/kelmosa1_screens.h"
#include "programs/shared_run.h"

namespace tavlor {
namespace {

// How a run ends: back to the menu, or into a new run at the user's wish to change the
// criteria.
enum class StockSizingEnd { ToMenu, ReRun };

StockSizingEnd run_once() {
    begin_program(SharedRun);
    load_message_list(true);
    StockFactorTable factors = load_stock_factor_table();  // row 10 as compiled again
    StockSizingRun run;
    if (!ask_stock_sizing_input(run, factors)) return StockSizingEnd::ToMenu;
    const StockScanEnd end = scan_stock_sizes(run);
    switch (end) {
        case StockScanEnd::SizesListed:
            show_stock_sizing_results(run);
            if (offer_stock_sizing_printing())
                print_stock_sizing_report(run, factors[static_cast<std::size_t>(run.selection - 1)].name);
            return StockSizingEnd::ToMenu;
        case StockScanEnd::MinimumVelocityFailure:
        case StockScanEnd::MaximumVelocityFailure:
            return show_velocity_failure(run, end) ? StockSizingEnd::ReRun : StockSizingEnd::ToMenu;
        case StockScanEnd::NoSize:
            break;
    }
    show_no_size();
    return StockSizingEnd::ToMenu;
}

}  // namespace

// It still reads the shared record (programs/shared_run.h), which the menu runs it on.
void run_stock_sizing(RunRecord&) {
    // A new run after Y on a failure screen follows the one that asked, with the same trap.
    while (run_once() == StockSizingEnd::ReRun) {
    }
}

}  // namespace tavlor
