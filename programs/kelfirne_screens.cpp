// KELFIRNE's ready-to-print screen and end screen.
#include "programs/kelfirne_screens.h"

#include <string_view>

#include "kit/dialog.h"
#include "kit/report.h"
#include "kit/table_program.h"

namespace tavlor {
namespace {

// Gives the shared table screens this program's own wording: the print offer waits for P, and the
// end screen gets the sentence below as its series-complete message.
constexpr std::string_view GasSeriesComplete = " My data sets go no higher than 6,000,000 CFHR. Table is complete";

}  // namespace

void offer_gas_table_printing() {
    draw_ready_to_print();
    wait_for_key('P');
}

void show_gas_table_end(TableEnd end) { show_table_end(end, GasSeriesComplete); }

}  // namespace tavlor
