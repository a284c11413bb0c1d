// The records the suite's parts share while a program runs (job header, pipe specification
// and sizes, the running program's version and message row, the printer's report), and the
// one function that puts them all back to the state the suite starts in.
#pragma once

namespace tavlor {

// Every shared record back to its start state, and any report being printed abandoned. The
// devices (screen, keys, back end) are left as they are: choosing a back end starts those.
void reset_shared_records();

}  // namespace tavlor
