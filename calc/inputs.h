// tavlor-calc's inputs: the option texts of one case, read and checked as the programs'
// dialogs check them, with a message that names the option and what it takes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "console/csv_reader.h"
#include "kit/dialog.h"
#include "kit/run.h"
#include "rules/quantity.h"
#include "rules/fields.h"

namespace tavlor {

// UsageError (status 2) and CalcFailure (status 1), which the inputs raise, are declared with
// the CSV reader (console/csv_reader.h), the lowest module that raises them.

// Bad usage met in a case that stops the whole run, not only the case (an input file that is
// the output file): status 2 with this message.
struct RunRefused {
    std::string message;
};

// Refuses an --output that is the same file as an input the run reads (through links or hard
// links alike), which writing it would replace; `input` names the input in the message
// ("--cases \"c.csv\"").
void refuse_output_over(const std::string& output, const std::string& input_path, std::string_view input);

// One case: each option given (its name without "--") and its text. A repeated option's texts
// are joined by ";" (--id 6=6.1 --id 8=7.9 is "6=6.1;8=7.9").
using CaseInputs = std::map<std::string, std::string, std::less<>>;

// The option's text, blanks around it dropped; nothing when it is not given or empty (an
// empty cell of a cases file leaves the option out).
std::optional<std::string> input_text(const CaseInputs& inputs, std::string_view name);
bool has_input(const CaseInputs& inputs, std::string_view name);
// The option's text, which the case needs.
std::string required_text(const CaseInputs& inputs, std::string_view name);

// The number a text stands for, read as a dialog's field reads it; the whole text must be a
// number (blanks around it allowed), and it must fit single precision.
float number_of(std::string_view option, std::string_view text);

// The number a text starts with and the unit after it, each without the blanks around it ("10"
// and "barg" of " 10 barg"); the number is empty when the text starts with none.
struct NumberAndUnit {
    std::string_view number, unit;
};
NumberAndUnit number_and_unit(std::string_view text);

// The run's option that names the units of its output, and of a number given without a unit:
// us, the suite's own (when not given), or si. A run gives it to each of its cases.
inline constexpr std::string_view UnitsOption = "units";
inline constexpr std::string_view UnitsHelp =
    "us or si: the units of the output, and of a number given without its unit (us)";
UnitSystem unit_system(const CaseInputs& inputs);

// A number given for a value in `unit`: its value in that unit, and the unit it was given in
// when that is another (nullptr: in `unit` itself).
struct GivenNumber {
    float value = 0;
    const Unit* from = nullptr;
};

// The number a text gives for a value in `unit`: a number, then optionally its unit, a unit of
// the same dimension by its name (10 barg, 180 C, 1.5ft); without one, the unit the inputs'
// system writes `unit` in. A number in `unit` itself is read as a field reads it; one in
// another unit is converted (in long double) and rounded once to single. atmosphere (psi) is
// where the calculation's gauge pressures are measured from; without one, a pressure given
// with the other mark than the quantity's is refused. Raises UsageError naming the option.
GivenNumber given_number(const CaseInputs& inputs, std::string_view option, std::string_view text, const Unit& unit,
                         std::optional<long double> atmosphere = {});
// Refuses a given number its check does not take: the message names what it takes, and for a
// converted number, the value and unit it was checked in.
void check_given(std::string_view option, std::string_view text, const GivenNumber& given, const Unit& unit,
                 const NumberCheck& check);

// A required number, taken as the dialog's check takes it.
float checked_input(const CaseInputs& inputs, std::string_view name, const NumberCheck& check);
// A required number with no check of a dialog.
float number_input(const CaseInputs& inputs, std::string_view name);
// A numbered choice 1 to last, taken as the program's choice takes it.
std::int16_t choice_input(const CaseInputs& inputs, std::string_view name, int last,
                          RefusedChoice refused = RefusedChoice::Kept);
// A text as a dialog's text field takes it: printable characters, at most `width` of them.
std::string text_input(const CaseInputs& inputs, std::string_view name, std::size_t width,
                       std::string fallback = {});
// A Y/N answer, Y or N in either case as a whole answer of the dialogs' Y/N family takes it,
// kept in capitals; nothing when not given.
std::optional<std::string> yes_no_input(const CaseInputs& inputs, std::string_view name);

// Refuses an option this case does not use, saying why.
void refuse_input(const CaseInputs& inputs, std::string_view name, std::string_view why);

// The report's job header (--client, --contract, --description) and date (--date MM-DD-YYYY,
// today's when not given) into the run's record.
void take_job_header(RunRecord& run, const CaseInputs& inputs);

// A required number, as its quantity's field takes it (its option, its unit and its check).
// atmosphere (psi): for a gauge pressure, the calculation's own, which a pressure given
// absolute is made gauge with.
float checked_input(const CaseInputs& inputs, const Quantity& quantity, std::optional<long double> atmosphere = {});
// The same number with the unit it was given in, for a case that keeps what was typed.
GivenNumber given_input(const CaseInputs& inputs, const Quantity& quantity, std::optional<long double> atmosphere = {});

// The text a number field of `width` cells keeps for a number given as `typed`: the number as
// typed when it is in the field's own unit, or else the converted value in the free format (a
// report that repeats the field shows the value the calculation takes). Nothing when the
// field cannot hold it.
std::optional<std::string> kept_field_text(std::string_view typed, const GivenNumber& given, std::size_t width);

}  // namespace tavlor
