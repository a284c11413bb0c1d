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

namespace tavlor {
namespace {

// How a run ends: back to the menu, or into a new run at the user's wish to change the
// criteria.
enum class StockSizingEnd { ToMenu, ReRun };

StockSizingEnd run_once(RunRecord& run) {
    begin_program(run);
    load_message_list(true);
    StockFactorTable factors = load_stock_factor_table();  // row 10 as compiled again
    StockSizingRun sizing;
    if (!ask_stock_sizing_input(run, sizing, factors)) return StockSizingEnd::ToMenu;
    const StockScanEnd end = scan_stock_sizes(sizing);
    switch (end) {
        case StockScanEnd::SizesListed:
            show_stock_sizing_results(sizing);
            if (offer_stock_sizing_printing(run))
                print_stock_sizing_report(run, sizing, factors[static_cast<std::size_t>(sizing.selection - 1)].name);
            return StockSizingEnd::ToMenu;
        case StockScanEnd::MinimumVelocityFailure:
        case StockScanEnd::MaximumVelocityFailure:
            return show_velocity_failure(run, sizing, end) ? StockSizingEnd::ReRun : StockSizingEnd::ToMenu;
        case StockScanEnd::NoSize:
            break;
    }
    show_no_size();
    return StockSizingEnd::ToMenu;
}

}  // namespace

void run_stock_sizing(RunRecord& run) {
    // A new run after Y on a failure screen follows the one that asked, on the same record
    // and with the same trap.
    while (run_once(run) == StockSizingEnd::ReRun) {
    }
}

}  // namespace tavlor
