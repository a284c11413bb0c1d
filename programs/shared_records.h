// The one function that puts what the suite's parts still share back to the state the suite
// starts in: the shared record (programs/shared_run.h), the records of the programs not yet
// given theirs, the printer and the error trap.
#pragma once
#include "kit/program.h"

namespace tavlor {

// Every shared record back to its start state, and any report being printed abandoned. The
// devices (screen, keys, back end) are left as they are: choosing a back end starts those.
void reset_shared_records();

// What the menu empties before it starts a program that keeps a field outside the run's
// record (run_from_menu empties those in it): KELSUMO's capability choice.
void empty_menu_fields_outside_the_record(const ProgramIdentity& program);

}  // namespace tavlor
