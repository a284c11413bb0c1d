// The names nearest to one mistyped, for the commands' messages: those it begins, or those a
// slip or two of typing away (a letter added, dropped, changed, or two swapped).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tavlor {

// "; did you mean --pressure?" for a name typed that is none of `names`, with `lead` before
// each name offered; empty when none is near, or too many are to help.
std::string did_you_mean(std::string_view typed, const std::vector<std::string_view>& names, std::string_view lead);

}  // namespace tavlor
