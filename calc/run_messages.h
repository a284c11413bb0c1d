// tavlor-calc's messages of a run on standard error: each failure and warning of a case named
// by the case and the line of its cases file, the progress line erased before it; past the
// first few warnings of one kind, the rest counted in one line at the end.
#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/progress.h"
#include "calc/results.h"

namespace tavlor {

class RunMessages {
public:
    // Warnings of one kind told one by one; the rest are counted.
    static constexpr std::size_t ToldOfAKind = 5;

    // Messages of the calculation's run on `err`; a quiet run tells no warnings.
    RunMessages(std::ostream& err, std::string_view calculation, Progress& progress, bool quiet);

    // A message, named by the command and the calculation, and by the case (`where`, as
    // "case 3 (line 4)") when it is a case's; the user's bytes in it are shown escaped.
    void tell(std::string_view where, std::string_view message);
    void warning(std::string_view where, const CaseWarning& warning);
    // Counts the warnings not told, a line for each kind.
    void finish();

private:
    struct Kind {
        std::string_view kind;
        std::string column;
        std::size_t count = 0;
    };

    std::ostream& err_;
    std::string calculation_;
    Progress& progress_;
    bool quiet_;
    std::vector<Kind> kinds_;
};

}  // namespace tavlor
