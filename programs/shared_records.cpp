// The start state of the shared records.
#include "programs/shared_records.h"

#include "console/printer.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "kit/error_box.h"
#include "kit/error_trap.h"
#include "kit/job_header.h"
#include "kit/line_spec.h"
#include "kit/program.h"
#include "programs/kelsumo_input.h"
#include "rules/format.h"

namespace tavlor {

void reset_shared_records() {
    abandon_report();
    Printer = PrinterState{};
    ReportDate.reset();
    JobHeader = {};
    PipeSpec = {};
    PipeSizeTable = {};
    SteamPipeLabels = {};
    LineSpecAnswer.clear();
    SteamCapability = {};
    KeyHintRow = Tavlor.key_hint_row;
    RunningTrap = &Tavlor.trap;
    ErrorNumber = 0;
}

}  // namespace tavlor
