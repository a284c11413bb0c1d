// The start state of the shared records.
#include "programs/shared_records.h"

#include "console/printer.h"
#include "console/screen.h"
#include "engineering/spec_file.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/program.h"
#include "programs/kelfirne_input.h"
#include "programs/kelmosa1_input.h"
#include "programs/kelmosa2_input.h"
#include "programs/kelsumo_input.h"
#include "programs/shared_run.h"

namespace tavlor {

void reset_shared_records() {
    abandon_report();
    Printer = PrinterState{};
    SharedRun = RunRecord{};
    // The records of the programs not yet given theirs in the run's: a line each.
    SteamLineFields = {};
    SteamCapability = {};
    StockSizingFields = {};
    StockFrictionFields = {};
    GasTableFields = {};
    KeyHintRow = Tavlor.key_hint_row;
    RunningTrap = &Tavlor.trap;
    ErrorNumber = 0;
}

void empty_menu_fields_outside_the_record(const ProgramIdentity& program) {
    if (&program == &Kelsumo) empty_capability_choice();
}

}  // namespace tavlor
