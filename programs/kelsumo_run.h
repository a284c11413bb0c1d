// KELSUMO, the steam line sizing program: the pipe size that keeps the end of a line at a
// required minimum pressure, or the pressures along a pre-sized line, segment by segment.
#pragma once
#include <cstddef>
#include <string>

#include "kit/run.h"

namespace tavlor {

// Menu key 1: one run on the record it is given, from the pipe list to the printed report,
// again from the start of a run on the same record when the user asks for a re-run at the
// oversize warning. Run it through run_program with its identity, Kelsumo, whose trap starts
// it again after an error.
void run_steam_sizing(RunRecord& run);

// The reader of the program's pipe list: at most `limit` bytes of SPEC1.DAT of the data
// folders. A missing file raises 53, one that cannot be read 75.
std::string read_data_folder_spec_file(std::size_t limit);

}  // namespace tavlor
