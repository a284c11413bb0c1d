// The option lists of tavlor-calc's manual page and bash completion.
#include "calc/option_lists.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "calc/command_line.h"
#include "calc/inputs.h"

namespace tavlor {
namespace {

// Copies a manual page and a completion script through, putting text generated from the
// calculations' option tables where each carries its mark. For the page, each marked name selects
// a list, and every list is built from manual_option entries whose words pass through roff, so
// that plain help text cannot act as markup. For the script, one mark is replaced by a variable
// and two shell functions, whose case branches come from completion_lists and completion_value.
// Nothing is kept between calls: both entry points work on the vector of calculations they are
// given and return a new string.
constexpr std::string_view ManualMark = ".\\\" options: ";
// Both marks are comments in their own language, roff and shell, so the unfilled page and script
// still read as valid source.
constexpr std::string_view CompletionMark = "# options: tavlor-calc";

// A text as roff prints it: backslashes and hyphens as such, and no line taken for a request.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // Only the start of the text is guarded, so a text put on a line of its own needs its own
    // call. An empty help shows why: sentence makes it "." and the guard makes that "\&.", which
    // prints a full stop.
    if (out.starts_with(".") || out.starts_with("'")) out.insert(0, "\\&");
    return out;
}

// A help text as a sentence: its first letter a capital, a full stop at its end.
std::string sentence(std::string_view text) {
    std::string out(text);
    // The cast matters because toupper is undefined for a negative char, which a byte beyond ASCII
    // can be.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    if (!out.ends_with(".")) out += '.';
    return out;
}

// Builds one tagged paragraph: the tag line, then the help, then `more` if given. An option with a
// value, such as --id, gets `.BI \-\-id " SIZE=INCHES"`, where the quoted space keeps the bold
// name and the italic value apart. Without a value, a heading that opens with a one-letter form
// shows both forms, and any other heading is printed whole.
std::string manual_option(const CalcOption& option, std::string_view more = {}) {
    std::string heading = option_heading(option);
    std::string text = ".TP\n";
    if (!option.value.empty())
        text += ".BI " + roff("--" + std::string(option.name)) + " \" " + roff(option.value) + "\"\n";
    else if (heading.starts_with("-") && !heading.starts_with("--"))
        text += ".BR " + roff(heading.substr(0, 2)) + " \", \" " + roff("--" + std::string(option.name)) + "\n";
    else
        text += ".B " + roff(heading) + "\n";
    text += roff(sentence(option.help));
    if (!more.empty()) text.append(1, '\n').append(roff(more));
    return text + "\n";
}

std::string manual_list(const std::vector<CalcOption>& options) {
    std::string text;
    for (const CalcOption& option : options) text += manual_option(option);
    return text;
}

// The options of every run, those of a report with the calculations that have none.
std::string manual_run_options(const std::vector<Calculation>& all) {
    std::string without;
    std::vector<std::string_view> names;
    for (const Calculation& c : all)
        if (!c.report) names.push_back(c.name);
    // Joins the names as prose: one stands alone, two give "a and b", three give "a, b and c". The
    // test for the first name comes first, so a single name gets no "and".
    for (std::size_t k = 0; k < names.size(); ++k)
        without += std::string(k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + std::string(names[k]);
    // The options are listed once for all calculations, taken from one that has a report if there
    // is one. Otherwise the first stands in, so `all` must not be empty.
    const auto with_report =
        std::find_if(all.begin(), all.end(), [](const Calculation& c) { return c.report != nullptr; });
    std::string text;
    for (const CalcOption& option : run_options(with_report != all.end() ? *with_report : all.front())) {
        const bool report_only = option.name == "report" || option.name == "print" || option.name == "chart";
        text += manual_option(option, report_only && !without.empty()
                                          ? "All calculations but " + without + ", which print no report."
                                          : std::string());
    }
    return text;
}

std::string manual_calculation(const Calculation& c) {
    return ".SS " + roff(c.name) + "\n" + roff(sentence(c.summary)) + "\n" + manual_list(c.options);
}

// What the value of an option is to completion: a file, a cases file, a number and the names
// of the units it may carry, one of a few words, or anything (empty). A number after a size
// (--id 6=6.065) is not at the start of the value, where completion looks for it.
std::string completion_value(const CalcOption& option) {
    // Tested before the plain FILE prefix, which would match it too.
    if (option.value.starts_with("FILE.csv")) return "@cases";
    if (option.value.starts_with("FILE")) return "@file";
    const bool sized = option.value.find('=') != std::string_view::npos;
    // The --id option has a unit, but its SIZE=INCHES holds an equals sign, so it passes over this
    // branch and ends as the empty answer.
    if (option.unit != nullptr && !sized && !unit_names(*option.unit).empty()) {
        std::string words = "@number";
        for (std::string_view name : unit_names(*option.unit)) words.append(1, ' ').append(name);
        return words;
    }
    if (option.value.find('|') == std::string_view::npos) return "";
    std::string words(option.value);
    // A value written as a|b becomes the word list "a b".
    std::replace(words.begin(), words.end(), '|', ' ');
    return words;
}

std::string completion_lists(const std::vector<Calculation>& all) {
    std::string names, options, values;
    for (const Calculation& c : all) {
        names.append(names.empty() ? "" : " ").append(c.name);
        std::vector<CalcOption> list = c.options;
        const std::vector<CalcOption> run = run_options(c);
        list.insert(list.end(), run.begin(), run.end());
        std::string words;
        // Each option that takes a value, grouped by what its value is.
        std::map<std::string, std::string> by_value;
        // An option without a value is offered as a word but gets no branch in the value function,
        // which then fails for it. One that takes free text does get a branch, echoing an empty
        // string, so the two cases stay distinct.
        for (const CalcOption& o : list) {
            words.append(words.empty() ? "--" : " --").append(o.name);
            if (o.value.empty()) continue;
            std::string& group = by_value[completion_value(o)];
            group.append(group.empty() ? "" : " | ").append(c.name).append(":--").append(o.name);
        }
        options += "    " + std::string(c.name) + ") echo \"" + words + "\" ;;\n";
        // Options with the same answer share one branch, their patterns joined by " | ". The map
        // is sorted by answer, which keeps the order of the branches the same from one build to
        // the next.
        for (const auto& [value, group] : by_value) values += "    " + group + ") echo \"" + value + "\" ;;\n";
    }
    return "_tavlor_calc_calculations=\"" + names + "\"\n\n"
           "# The options of a calculation; fails for a word that is none.\n"
           "_tavlor_calc_options() {\n  case $1 in\n" + options + "    *) return 1 ;;\n  esac\n}\n\n"
           "# What the value of a calculation's option is: @file, @cases, the words it takes, or\n"
           "# nothing for any value; fails for an option that takes none.\n"
           "_tavlor_calc_value() {\n  case $1:$2 in\n" + values + "    *) return 1 ;;\n  esac\n}\n";
}

}  // namespace

std::string filled_manual(std::string_view page, const std::vector<Calculation>& all) {
    std::string out;
    std::vector<std::string_view> placed;
    for (std::size_t from = 0; from < page.size();) {
        // A last line without a newline is taken up to the end of the page and gains one in the
        // output. A page that ends in a newline gets no extra blank line.
        const std::size_t end = std::min(page.find('\n', from), page.size());
        const std::string_view line = page.substr(from, end - from);
        from = end + 1;
        if (!line.starts_with(ManualMark)) {
            out.append(line).append("\n");
            continue;
        }
        // The whole rest of the line is the name, so a trailing space makes it unknown. The words
        // "command" and "run" are tested before the calculations.
        const std::string_view name = line.substr(ManualMark.size());
        const auto calculation = std::find_if(all.begin(), all.end(), [&](const Calculation& c) { return c.name == name; });
        if (name == "command") out += manual_list(command_options());
        else if (name == "run") out += manual_run_options(all);
        else if (calculation != all.end()) out += manual_calculation(*calculation), placed.push_back(name);
        else throw UsageError{"the page marks a place for the options of " + std::string(name) + ", which is none"};
    }
    // Catches a calculation added to the program but not to the page.
    for (const Calculation& c : all)
        if (std::find(placed.begin(), placed.end(), c.name) == placed.end())
            throw UsageError{"the page has no place for the options of " + std::string(c.name)};
    return out;
}

std::string filled_completion(std::string_view script, const std::vector<Calculation>& all) {
    // Only the first mark counts. Whatever follows it on its line is dropped with it, and a mark
    // on a last line without a newline leaves nothing to append.
    const std::size_t mark = script.find(CompletionMark);
    if (mark == std::string_view::npos) throw UsageError{"the script has no line for the options"};
    std::string out(script.substr(0, mark));
    out += completion_lists(all);
    const std::size_t rest = script.find('\n', mark);
    if (rest != std::string_view::npos) out += script.substr(rest + 1);
    return out;
}

}  // namespace tavlor
