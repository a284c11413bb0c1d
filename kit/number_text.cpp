// The text a number field keeps of an entry.
#include "kit/number_text.h"

#include "console/field_editor.h"

namespace tavlor {

std::optional<std::string> number_field_text(std::string entry, std::size_t width) {
    if (entry.size() > width) return std::nullopt;
    complete_number_entry(entry);
    return entry;
}

}  // namespace tavlor
