// The memory back end: a printer that keeps each report's bytes in memory, for the commands
// that make a report without a terminal. It has no keyboard: a key wait reads Esc and ends
// the run, so nothing ever waits on a person who is not there.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/platform.h"

namespace tavlor {

struct MemoryPrinterState {
    std::string current;                 // bytes of the report being printed
    std::vector<std::string> finished;   // bytes of each ended report, in order
    std::vector<std::string> abandoned;  // bytes of each report stopped short of its end
};
inline thread_local MemoryPrinterState MemoryPrinter;

// The printer's three operations, which other back ends that keep reports in memory share.
void memory_print(std::string_view piece, std::size_t& through);
void memory_finish_report();
void memory_abandon_report();

const PlatformBackEnd& memory_back_end();

// Abandons any report and starts the printer afresh on the memory back end.
void use_memory_printer();

}  // namespace tavlor
