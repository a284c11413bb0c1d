// The names and words a quantity gives.
#include "rules/quantity.h"

namespace tavlor {

const Unit& unit_in(const Quantity& quantity, UnitSystem system) {
    // A quantity without a report column is no label and converts like others; only a column with
    // an empty picture keeps the quantity's own unit.
    const bool label = quantity.report != nullptr && quantity.report->picture.empty();
    return label ? quantity.unit : unit_in(quantity.unit, system);
}

std::string column_name(const Quantity& quantity, UnitSystem system) {
    std::string name(quantity.name);
    const std::string_view symbol = unit_in(quantity, system).symbol;
    // A unit without a symbol leaves the bare name, with no underscore at its end.
    if (!symbol.empty()) name += "_" + std::string(symbol);
    return name;
}

std::string_view value_name(const Quantity& quantity) {
    return quantity.value.empty() ? quantity.unit.words : quantity.value;
}

std::string option_help(const Quantity& quantity) {
    std::string help(quantity.description);
    // Without a check, the description stands alone.
    if (has_check(quantity)) help += ", " + std::string(quantity.check.accepted);
    return help;
}

}  // namespace tavlor
