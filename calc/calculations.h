// The calculations tavlor-calc offers, one per subcommand: their options with units, what a
// case gives as values and rows, and the report the interactive program prints for it. Each
// program's calculations are in calc/<program>_calc.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "calc/inputs.h"
#include "calc/results.h"
#include "rules/quantity.h"

namespace tavlor {

// An option of a calculation: its name without "--", the value it takes with its unit, and
// what it is.
struct CalcOption {
    std::string_view name;
    std::string_view value;
    std::string help;
    bool repeated = false;       // may be given more than once (--id)
    const Unit* unit = nullptr;  // the unit of its number, which a number given in another of its
                                 // dimension is converted into; none: a number in the suite's
                                 // units only, or no number
};

struct Calculation {
    std::string_view name;
    std::string_view summary;
    std::vector<CalcOption> options;
    CaseResult (*run)(const CaseInputs& inputs);
    // The report's bytes, exactly as the program's spool file holds them; nullptr when the
    // calculation has no printed report.
    std::string (*report)(const CaseInputs& inputs);
};

// The options every report takes: the job header and the date.
std::vector<CalcOption> job_options();

// The options, and the options of each group after them, in their order.
std::vector<CalcOption> options_with(std::vector<CalcOption> options,
                                     const std::vector<std::vector<CalcOption>>& groups);

// A fresh memory printer, and the bytes of the report it finished last.
void start_capture();
std::string last_report();

// Prints a report on the memory printer, which keeps its bytes, and gives them; the screen
// its printer messages go to is one no one sees.
template <class Print>
std::string captured_report(Print&& print) {
    start_capture();
    print();
    return last_report();
}

inline NamedValue value(std::string name, ResultValue v) { return {std::move(name), std::move(v)}; }
// A value under its quantity's column name.
inline NamedValue value(const Quantity& quantity, ResultValue v) {
    return {column_name(quantity), std::move(v), &quantity};
}

// An option of a quantity: its name, its value as the unit names it, and its help (what it is,
// then its check's words), and its unit.
CalcOption option_of(const Quantity& quantity);

}  // namespace tavlor
