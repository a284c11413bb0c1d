// A typed entry's text and the check of a number field.
#include "rules/fields.h"

namespace tavlor {

std::string trimmed(std::string_view text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool number_accepted(const NumberCheck& check, float value) {
    return !(check.cleared && check.cleared(value)) && !check.refused(value);
}

}  // namespace tavlor
