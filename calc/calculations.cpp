// The list of calculations, the options they share and the capture of their reports.
#include "calc/calculations.h"

#include "console/memory_printer.h"
#include "console/repeat.h"

namespace tavlor {

CalcOption option_of(const Quantity& quantity) {
    return {quantity.option, value_name(quantity), option_help(quantity), false, &quantity.unit};
}

std::vector<CalcOption> options_with(std::vector<CalcOption> options,
                                     const std::vector<std::vector<CalcOption>>& groups) {
    for (const auto& group : groups) options.insert(options.end(), group.begin(), group.end());
    return options;
}

std::vector<CalcOption> job_options() {
    return {
        {"client", "TEXT", "the job header's client, at most 32 characters"},
        {"contract", "TEXT", "the job header's contract number, at most 32 characters"},
        {"description", "TEXT", "the job header's description, at most 32 characters"},
        {"date", "MM-DD-YYYY", "the date printed on the report (today's when not given)"},
    };
}

void start_capture() { use_memory_printer(); }

std::string last_report() {
    // The memory printer ends each report in its list of finished ones.
    if (MemoryPrinter.finished.empty()) throw RunTimeError{DeviceIoError};
    // Only the newest report is returned. Clearing the list drops the earlier ones too, so a
    // second call with nothing printed since raises DeviceIoError.
    std::string bytes = std::move(MemoryPrinter.finished.back());
    MemoryPrinter.finished.clear();
    return bytes;
}

}  // namespace tavlor
