// Reading and checking one case's option texts.
#include "calc/inputs.h"

#include <ctime>

#include "console/output_file.h"
#include "console/repeat.h"
#include "kit/job_header.h"
#include "rules/fields.h"
#include "rules/format.h"

namespace tavlor {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

[[noreturn]] void refuse(std::string_view option, std::string_view text, std::string_view accepted) {
    throw UsageError{"--" + std::string(option) + ": " + quoted(text) + " is refused; it takes " +
                     std::string(accepted)};
}

// A number with blanks around it, as a field holds it.
bool is_number_field(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    return is_number_text(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

bool printable(std::string_view text) {
    for (char c : text)
        if (c < 32 || c > 126) return false;
    return true;
}

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// MM-DD-YYYY, a real calendar date.
std::tm report_date(std::string_view text) {
    const auto two = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    bool shaped = text.size() == 10 && text[2] == '-' && text[5] == '-';
    for (std::size_t k = 0; shaped && k < text.size(); ++k)
        if (k != 2 && k != 5 && (text[k] < '0' || text[k] > '9')) shaped = false;
    if (!shaped) refuse("date", text, "a date as MM-DD-YYYY");
    const int month = two(0), day = two(3), year = two(6) * 100 + two(8);
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int last = month == 2 && leap_year(year) ? 29 : month >= 1 && month <= 12 ? Days[month - 1] : 0;
    if (day < 1 || day > last || year < 1) refuse("date", text, "a date of the calendar, as MM-DD-YYYY");
    std::tm date{};
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_year = year - 1900;
    return date;
}

}  // namespace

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
    if (error_code_of([&] { value = read_number(text); }) != 0) refuse(option, text, "a number within single precision");
    return value;
}

float checked_input(const CaseInputs& inputs, std::string_view name, const NumberCheck& check) {
    const std::string text = required_text(inputs, name);
    const float value = number_of(name, text);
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
    if (choice == 0) refuse(name, text, "a number from 1 to " + std::to_string(last));
    return choice;
}

std::string text_input(const CaseInputs& inputs, std::string_view name, std::size_t width, std::string fallback) {
    const auto found = inputs.find(name);
    if (found == inputs.end() || found->second.empty()) return fallback;
    const std::string& text = found->second;
    if (!printable(text)) refuse(name, text, "printable ASCII characters only");
    if (text.size() > width) refuse(name, text, "at most " + std::to_string(width) + " characters, as its field does");
    return text;
}

std::optional<std::string> yes_no_input(const CaseInputs& inputs, std::string_view name) {
    const std::optional<std::string> text = input_text(inputs, name);
    if (!text) return std::nullopt;
    std::string answer = upper_case(*text);
    if (!yes_no_taken(answer, YesNoTaken::YesOrNo)) refuse(name, *text, "Y or N");
    return answer;
}

void refuse_input(const CaseInputs& inputs, std::string_view name, std::string_view why) {
    if (has_input(inputs, name)) throw UsageError{"--" + std::string(name) + " is not used here: " + std::string(why)};
}

void refuse_output_over(const std::string& output, const std::string& input_path, std::string_view input) {
    if (!output.empty() && !input_path.empty() && replaces_file(output, input_path))
        throw RunRefused{"--output: \"" + output + "\" is the same file as " + std::string(input) +
                         ", which writing it would replace"};
}

void take_job_header(RunRecord& run, const CaseInputs& inputs) {
    run.job.client = text_input(inputs, "client", JobHeaderFieldWidth);
    run.job.contract_number = text_input(inputs, "contract", JobHeaderFieldWidth);
    run.job.description = text_input(inputs, "description", JobHeaderFieldWidth);
    run.report_date.reset();
    if (const std::optional<std::string> date = input_text(inputs, "date")) run.report_date = report_date(*date);
}

float checked_input(const CaseInputs& inputs, const Quantity& quantity) {
    return checked_input(inputs, quantity.option, quantity.check);
}

}  // namespace tavlor
