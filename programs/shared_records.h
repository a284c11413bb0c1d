// The one function that puts what the suite's parts still share back to the state the suite
// starts in: the shared record (programs/shared_run.h), the records of the programs not yet
// given theirs, the printer and the error trap.
#pragma once
#include "kit/program.h"

namespace tavlor {

// Every shared record back to its start state, and any report being printed abandoned. The
// devices (screen, keys, back end) are left as they are: choosing a back end starts those.
void reset_shared_records();

}  // namespace tavlor
