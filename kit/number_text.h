// The text a number field keeps of an entry, for a value given without its field (a command
// line) to be kept as the dialog would have kept it.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "kit/dialog.h"

namespace tavlor {

// The entry as a number field of `width` cells keeps it: the field holds at most width
// characters, and a final point gets its 0 ("2." is kept as "2.0"). Nothing when the field
// cannot hold the entry.
std::optional<std::string> number_field_text(std::string entry,
                                             std::size_t width = static_cast<std::size_t>(NumberFieldWidth));

}  // namespace tavlor
