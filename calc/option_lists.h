// tavlor-calc's manual page and its bash completion, their option lists made from the same
// option tables as --help, filled in when the command is built where the hand-written page
// and script mark their places.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculations.h"

namespace tavlor {

// The page with each line `.\" options: NAME` replaced by the roff of an option list: NAME is
// `command` (the options without a calculation), `run` (those of every calculation's run) or
// a calculation, whose list comes under a heading of its name with its summary. Raises
// UsageError for a name that is none of these, and for a calculation the page has no place for.
std::string filled_manual(std::string_view page, const std::vector<Calculation>& all);

// The script with its line `# options: tavlor-calc` replaced by the words it completes: the
// calculations, the options of each, and what each option's value is (a file, a cases file,
// one of a few words, or anything).
std::string filled_completion(std::string_view script, const std::vector<Calculation>& all);

}  // namespace tavlor
