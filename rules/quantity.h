// The quantities of a calculation, each declared once in its program's table: what its dialog
// asks and checks, what tavlor-calc's option takes and its help says, the column its value is
// written under in CSV and JSON, and where a table report prints it. A unit is data in the
// table (rules/units.h): the calculations work in the suite's units, and a value in another is
// converted at the edges (the options, CSV and JSON, the Python module).
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "rules/fields.h"
#include "rules/units.h"

namespace tavlor {

// One line of a report column's heading: its text from this print column; an empty text puts
// nothing on its line.
struct HeadingText {
    int column = 0;
    std::string_view text;
};

// A column's heading, top to bottom: a line above its title, the title, the unit.
struct ColumnHeading {
    std::array<HeadingText, 3> lines;
};

// A column of a printed table: its heading, and where and in which picture its values are
// printed (no picture: the value is a text, printed as it is).
struct ReportColumn {
    ColumnHeading heading;
    int column = 0;
    std::string_view picture;
};

struct Quantity {
    std::string_view name;  // the column's name before its unit: "max_pressure_drop"
    const Unit& unit;
    std::string_view option = {};       // tavlor-calc's option, without "--"; empty: none
    std::string_view value = {};        // the option's value in --help where the unit names none
    std::string_view description = {};  // what it is, in --help before the check's words
    NumberCheck check = {};             // the check its field and its option take it by
    std::string_view prompt = {};       // its dialog's prompt
    int width = 0;                      // the cells of its dialog field
    const ReportColumn* report = nullptr;  // its column in a printed table
    bool emptied_by_menu = false;  // the menu empties its field before every program it starts
};

// The texts the fields last accepted, each offered again by its field (its quantity) for the
// whole run of the suite; a field not here is empty, as at the first run.
using FieldTexts = std::map<const Quantity*, std::string>;

// Whether the quantity's field has a check.
constexpr bool has_check(const Quantity& quantity) { return quantity.check.refused != nullptr; }

// The unit a system writes the quantity's values in: its unit's in that system, but its own for
// a quantity its report prints as a text (a nominal size's label), which no system converts.
const Unit& unit_in(const Quantity& quantity, UnitSystem system);
// The name its values are written under: the name, then the unit's symbol ("pressure_psig"),
// the symbol of the unit the system writes it in ("pressure_barg").
std::string column_name(const Quantity& quantity, UnitSystem system = UnitSystem::Us);
// What its option's value is named in --help: the unit's words, or the quantity's own.
std::string_view value_name(const Quantity& quantity);
// Its option's help: what it is, then the words of its check ("initial steam pressure, 0 or above").
std::string option_help(const Quantity& quantity);

}  // namespace tavlor
