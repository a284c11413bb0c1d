// Reading and checking one case's option texts.
#include "calc/inputs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <vector>

#include "console/output_file.h"
#include "console/repeat.h"
#include "kit/job_header.h"
#include "kit/number_text.h"
#include "rules/fields.h"
#include "rules/cp437.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// The text goes in unchanged; quotes within it are not escaped.
std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).append(1, '"');
    return out;
}

// The one wording for a refused text, such as --date: "5" is refused; it takes a date as
// MM-DD-YYYY. The accepted part therefore has to read on after "it takes".
[[noreturn]] void refuse(std::string_view option, std::string_view text, std::string_view accepted) {
    throw UsageError{"--" + std::string(option) + ": " + quoted(text) + " is refused; it takes " +
                     std::string(accepted)};
}

// A number with blanks around it, as a field holds it.
bool is_number_field(std::string_view text) {
    // Only spaces are skipped, so a tab stays in the text and is judged with it. A text of nothing
    // but spaces is no number.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    return is_number_text(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

bool printable(std::string_view text) {
    // Bytes above 127 are refused whether char is signed or not: as negative values they fall
    // below 32, otherwise they are above 126.
    for (char c : text)
        if (c < 32 || c > 126) return false;
    return true;
}

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// MM-DD-YYYY, a real calendar date.
std::tm report_date(std::string_view text) {
    // Reads two characters without looking at them, so it may be used only once the shape below is
    // known to be right.
    const auto two = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    // The size is tested first, so that the fixed positions are not read in a shorter text.
    bool shaped = text.size() == 10 && text[2] == '-' && text[5] == '-';
    for (std::size_t k = 0; shaped && k < text.size(); ++k)
        if (k != 2 && k != 5 && (text[k] < '0' || text[k] > '9')) shaped = false;
    if (!shaped) refuse("date", text, "a date as MM-DD-YYYY");
    const int month = two(0), day = two(3), year = two(6) * 100 + two(8);
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets a last day of 0, so every day in it is refused and the table is
    // not read out of its bounds. 02-29-2000 passes, 02-29-1900 does not.
    const int last = month == 2 && leap_year(year) ? 29 : month >= 1 && month <= 12 ? Days[month - 1] : 0;
    if (day < 1 || day > last || year < 1) refuse("date", text, "a date of the calendar, as MM-DD-YYYY");
    std::tm date{};
    // A tm counts months from 0 and years from 1900. The day of the week and of the year stay 0;
    // they are not worked out here.
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_year = year - 1900;
    return date;
}

// The names a unit's numbers may be given in, as a message lists them: "psig, psia or barg".
std::string listed(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k)
        text += (k == 0 ? "" : k + 1 == names.size() ? " or " : ", ") + std::string(names[k]);
    return text;
}

// The number a number text writes, in long double (a number text is one from_chars reads,
// but for its sign).
long double long_number(std::string_view number) {
    // The sign is taken off by hand because from_chars accepts no leading "+". The text must not
    // be empty, as its first character is read.
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-') number.remove_prefix(1);
    long double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

// The unit a number is given in: the one its text names, or the system's for none. The unit of
// a value of no dimension takes no other.
const Unit& unit_given(std::string_view option, std::string_view text, std::string_view name, const Unit& unit,
                       UnitSystem system) {
    // The unit system matters only here: a number without a unit is in the system's unit, while a
    // named unit counts whatever --units says.
    if (name.empty()) return unit_in(unit, system);
    const std::string upper = upper_case(name);
    if (unit.dimension == Dimension::None) {
        // Without a dimension there is nothing to convert, so only the unit's own name or words
        // may follow the number. The words are compared as they stand with the upper-case text.
        if (!unit.name.empty() && (upper == upper_case(unit.name) || upper == unit.words)) return unit;
    } else if (const Unit* named = unit_named(unit.dimension, name)) {
        return *named;
    } else if (const Unit* difference = unit.dimension == Dimension::Pressure
                                            ? unit_named(Dimension::PressureDifference, name)
                                            : nullptr) {
        // "bar" says neither: the gauge and absolute units of its size are what it may mean.
        std::vector<std::string_view> marked;
        // Units of the same factor differ only in where their zero lies, so these are the ones the
        // bare name leaves open. If there are none, the message lists every name the unit takes.
        for (const Unit* u : units_of(Dimension::Pressure))
            if (u->factor == difference->factor) marked.push_back(u->name);
        throw UsageError{"--" + std::string(option) + ": " + quoted(text) + " is refused: a pressure is gauge or " +
                         "absolute; give " + listed(marked.empty() ? unit_names(unit) : marked)};
    }
    // A unit's name starts with a letter: after anything else ("5\n5") it was no unit.
    const std::vector<std::string_view> names = unit_names(unit);
    if (names.empty() || !std::isalpha(static_cast<unsigned char>(name.front()))) refuse(option, text, "a number");
    refuse(option, text, "a number, with or without its unit: " + listed(names));
}

}  // namespace

// A missing option and one of blanks alone give the same answer, and has_input, required_text and
// the readers built on them inherit that rule.
std::optional<std::string> input_text(const CaseInputs& inputs, std::string_view name) {
    const auto found = inputs.find(name);
    if (found == inputs.end()) return std::nullopt;
    std::string text = trimmed(found->second);
    if (text.empty()) return std::nullopt;
    return text;
}

bool has_input(const CaseInputs& inputs, std::string_view name) { return input_text(inputs, name).has_value(); }

std::string required_text(const CaseInputs& inputs, std::string_view name) {
    std::optional<std::string> text = input_text(inputs, name);
    if (!text) throw UsageError{"--" + std::string(name) + " is required"};
    return *text;
}

float number_of(std::string_view option, std::string_view text) {
    if (!is_number_field(text)) refuse(option, text, "a number");
    float value = 0;
    // The shape has been checked above, so a reading that still fails is put down to the size of
    // the number.
    if (error_code_of([&] { value = read_number(text); }) != 0) refuse(option, text, "a number within single precision");
    return value;
}

float checked_input(const CaseInputs& inputs, std::string_view name, const NumberCheck& check) {
    const std::string text = required_text(inputs, name);
    const float value = number_of(name, text);
    // The check comes after the reading, so the message can name what the field accepts for a text
    // that is a proper number.
    if (!number_accepted(check, value)) refuse(name, text, check.accepted);
    return value;
}

float number_input(const CaseInputs& inputs, std::string_view name) {
    const std::string text = required_text(inputs, name);
    return number_of(name, text);
}

std::int16_t choice_input(const CaseInputs& inputs, std::string_view name, int last, RefusedChoice refused) {
    const std::string text = required_text(inputs, name);
    const std::int16_t choice = choice_of(number_of(name, text), last, refused);
    // choice_of answers 0 for a choice it does not take, which is free for this because choices
    // count from 1. The refused argument decides how it treats such numbers.
    if (choice == 0) refuse(name, text, "a number from 1 to " + std::to_string(last));
    return choice;
}

std::string text_input(const CaseInputs& inputs, std::string_view name, std::size_t width, std::string fallback) {
    const auto found = inputs.find(name);
    // Unlike input_text this neither trims nor drops blanks: a text of spaces is kept as given.
    // The fallback is returned without the checks below.
    if (found == inputs.end() || found->second.empty()) return fallback;
    const std::string& text = found->second;
    if (!printable(text)) refuse(name, text, "printable ASCII characters only");
    if (text.size() > width) refuse(name, text, "at most " + std::to_string(width) + " characters, as its field does");
    return text;
}

std::optional<std::string> yes_no_input(const CaseInputs& inputs, std::string_view name) {
    const std::optional<std::string> text = input_text(inputs, name);
    if (!text) return std::nullopt;
    // The answer is returned in upper case, so callers compare with "Y" or "N" only. No answer
    // stays distinct from a no.
    std::string answer = upper_case(*text);
    if (!yes_no_taken(answer, YesNoTaken::YesOrNo)) refuse(name, *text, "Y or N");
    return answer;
}

void refuse_input(const CaseInputs& inputs, std::string_view name, std::string_view why) {
    // For an option that another choice rules out. A blank one passes, since it counts as not
    // given.
    if (has_input(inputs, name)) throw UsageError{"--" + std::string(name) + " is not used here: " + std::string(why)};
}

void refuse_output_over(const std::string& output, const std::string& input_path, std::string_view input) {
    // An empty output is standard output, which replaces nothing, and an empty input path means
    // there is no file to lose. This has to be called before the output is opened for writing, or
    // the input could already be gone.
    if (!output.empty() && !input_path.empty() && replaces_file(output, input_path))
        throw RunRefused{"--output: \"" + output + "\" is the same file as " + std::string(input) +
                         ", which writing it would replace"};
}

void take_job_header(RunRecord& run, const CaseInputs& inputs) {
    run.job.client = text_input(inputs, "client", JobHeaderFieldWidth);
    run.job.contract_number = text_input(inputs, "contract", JobHeaderFieldWidth);
    run.job.description = text_input(inputs, "description", JobHeaderFieldWidth);
    // Cleared first, so that a record used before does not carry its old date into a case that
    // gives none.
    run.report_date.reset();
    if (const std::optional<std::string> date = input_text(inputs, "date")) run.report_date = report_date(*date);
}

// The parts returned are views into the text passed in, which has to outlive them. An empty number
// is the sign that the text does not start with one.
NumberAndUnit number_and_unit(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    // The longest start that is a number: "1e5 Pa/m" is 1e5 pascals a metre.
    for (std::size_t length = text.size(); length > 0; --length)
        if (is_number_text(text.substr(0, length))) {
            std::string_view unit = text.substr(length);
            // With nothing after the number the search gives npos; the smaller of the two keeps
            // the cut within the text and leaves the unit empty.
            unit.remove_prefix(std::min(unit.find_first_not_of(' '), unit.size()));
            return {text.substr(0, length), unit};
        }
    return {};
}

UnitSystem unit_system(const CaseInputs& inputs) {
    // Not given means US. Letter case does not matter, but any other word is refused.
    const std::optional<std::string> text = input_text(inputs, UnitsOption);
    if (!text || upper_case(*text) == "US") return UnitSystem::Us;
    if (upper_case(*text) == "SI") return UnitSystem::Si;
    throw UsageError{"--units: " + quoted(*text) + " is refused; it takes us or si"};
}

GivenNumber given_number(const CaseInputs& inputs, std::string_view option, std::string_view text, const Unit& unit,
                         std::optional<long double> atmosphere) {
    const NumberAndUnit typed = number_and_unit(text);
    if (typed.number.empty()) refuse(option, text, "a number");
    const Unit& from = unit_given(option, text, typed.unit, unit, unit_system(inputs));
    // On the same scale the number is read straight to single precision, with no arithmetic that
    // could alter its last digit. The null unit returned tells check_given and kept_field_text
    // that the typed number stands as it is.
    if (same_scale(from, unit)) {
        float value = 0;
        if (error_code_of([&] { value = read_number(typed.number); }) != 0)
            refuse(option, text, "a number within single precision");
        return {value, nullptr};
    }
    // Going between gauge and absolute takes the atmospheric pressure. Where the caller has none,
    // the number is refused, and the message offers only the units that share the wanted zero.
    if (needs_atmosphere(from, unit) && !atmosphere) {
        std::vector<std::string_view> marked;
        for (const Unit* u : units_of(Dimension::Pressure))
            if (u->pressure_zero == unit.pressure_zero) marked.push_back(u->name);
        throw UsageError{"--" + std::string(option) + ": " + quoted(text) + " is refused: this pressure is " +
                         (unit.pressure_zero == PressureZero::Atmosphere ? "gauge" : "absolute") + "; give " +
                         listed(marked)};
    }
    // The conversion is done in long double and rounded to float once, at the end. The 0 is used
    // only where no atmosphere is needed, as the other case was refused above.
    const long double value = converted(long_number(typed.number), from, unit, atmosphere.value_or(0));
    // Written as a negated comparison so that NaN is refused too; "greater than" would let it
    // pass.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        refuse(option, text, "a number within single precision");
    return {static_cast<float>(value), &from};
}

void check_given(std::string_view option, std::string_view text, const GivenNumber& given, const Unit& unit,
                 const NumberCheck& check) {
    // A check without a refusal rule takes every number.
    if (check.refused == nullptr || number_accepted(check, given.value)) return;
    if (given.from == nullptr) refuse(option, text, check.accepted);
    const NumberAndUnit typed = number_and_unit(text);
    // The limits are in the field's own unit, so after a conversion the message also shows what
    // the typed number came to there. Otherwise the limit would seem to have nothing to do with
    // it.
    throw UsageError{"--" + std::string(option) + ": " + quoted(text) + " is refused: " + std::string(typed.number) +
                     " " + std::string(given.from->name) + " is " + number_text(given.value) + " " +
                     std::string(unit.name) + ", and in " + std::string(unit.name) + " it takes " +
                     std::string(check.accepted)};
}

GivenNumber given_input(const CaseInputs& inputs, const Quantity& quantity, std::optional<long double> atmosphere) {
    const std::string text = required_text(inputs, quantity.option);
    const GivenNumber given = given_number(inputs, quantity.option, text, quantity.unit, atmosphere);
    // The converted value is checked, not the typed one, so the limits hold in whichever unit the
    // number was given.
    check_given(quantity.option, text, given, quantity.unit, quantity.check);
    return given;
}

float checked_input(const CaseInputs& inputs, const Quantity& quantity, std::optional<long double> atmosphere) {
    return given_input(inputs, quantity, atmosphere).value;
}

std::optional<std::string> kept_field_text(std::string_view typed, const GivenNumber& given, std::size_t width) {
    // A number that was not converted keeps the digits it was typed with, less its unit: "10.50
    // psig" for a psig field leaves "10.50". A converted one is written from its value, as its
    // typed digits belong to another unit.
    return number_field_text(given.from == nullptr ? std::string(number_and_unit(typed).number)
                                                   : number_text(given.value),
                             width);
}

}  // namespace tavlor
