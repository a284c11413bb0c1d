// The memory back end: reports kept in memory, no keyboard, no clock, no sound.
#include "console/memory_printer.h"

#include <utility>

#include "console/printer.h"

namespace tavlor {
namespace {

// The exchange leaves current empty for the next report. A report without bytes still adds an
// entry.
void move_current(std::vector<std::string>& to) {
    to.push_back(std::exchange(MemoryPrinter.current, {}));
}

const PlatformBackEnd BackEnd = [] {
    PlatformBackEnd back_end = null_back_end();
    back_end.print = memory_print;
    back_end.finish_report = memory_finish_report;
    back_end.abandon_report = memory_abandon_report;
    return back_end;
}();

}  // namespace

// With 10 bytes and through at 4, the last 6 are appended and through becomes 10, so a repeat adds
// nothing. A through beyond the piece's end makes substr throw.
void memory_print(std::string_view piece, std::size_t& through) {
    MemoryPrinter.current.append(piece.substr(through));
    through = piece.size();
}

void memory_finish_report() { move_current(MemoryPrinter.finished); }
void memory_abandon_report() { move_current(MemoryPrinter.abandoned); }

const PlatformBackEnd& memory_back_end() { return BackEnd; }

void use_memory_printer() {
    // This comes first, while the earlier printer state and back end still stand; the resets below
    // then clear anything it stored in memory.
    abandon_report();
    Printer = PrinterState{};
    MemoryPrinter = MemoryPrinterState{};
    use_back_end(BackEnd);
}

}  // namespace tavlor
