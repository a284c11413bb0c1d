// Telling a run's failures and warnings, and counting the warnings past the first few.
#include "calc/run_messages.h"

#include <algorithm>

#include "calc/command_line.h"
#include "console/shown_text.h"

namespace tavlor {

// Writes a run's messages to one stream, a line each, with the progress line erased first.
// Warnings are tallied by kind as they come; finish() tells what went over the limit and empties
// the tallies, so it belongs after the last warning.
RunMessages::RunMessages(std::ostream& err, std::string_view calculation, Progress& progress, bool quiet)
    : err_(err), calculation_(calculation), progress_(progress), quiet_(quiet) {}

void RunMessages::tell(std::string_view where, std::string_view message) {
    progress_.clear();
    std::string line = std::string(CommandName) + ": " + calculation_ + ": ";
    if (!where.empty()) line.append(where).append(": ");
    err_ << shown_text(line.append(message)) << "\n";
}

void RunMessages::warning(std::string_view where, const CaseWarning& warning) {
    // Returns before the counting, so a quiet run leaves finish() nothing to tell either.
    if (quiet_) return;
    auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.kind == warning.kind; });
    if (kind == kinds_.end()) kind = kinds_.insert(kinds_.end(), Kind{warning.kind, warning.column});
    // Counts first, then compares: of 8 warnings of one kind, 5 are told and finish() reports 3
    // more.
    if (++kind->count <= ToldOfAKind) tell(where, "warning: " + warning.text);
}

void RunMessages::finish() {
    for (const Kind& k : kinds_)
        if (k.count > ToldOfAKind)
            tell("", "warning: and " + grouped(k.count - ToldOfAKind) + " more " + std::string(k.kind) + "; the " +
                         k.column + " column shows each");
    kinds_.clear();
}

}  // namespace tavlor
