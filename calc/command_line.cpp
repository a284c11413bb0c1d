// Reading tavlor-calc's command line and telling its options.
#include "calc/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "calc/chart_output.h"
#include "calc/text_table.h"
#include "rules/nearest_names.h"

namespace tavlor {
namespace {

// The options of a calculation with a printed report, put before OutputOptions by run_options; the
// help lists them in this order. An empty value text marks a flag: read_command_line goes by it to
// decide whether an argument may or must carry a value.
const std::vector<CalcOption> ReportOptions = {
    {"report", "", "write the report the program prints, byte for byte as its spool file"},
    {"print", "QUEUE", "with --report, also send the report's PDF to this CUPS queue (\"\": the default one)"},
    {"chart", "FILE", "also draw the chart of the report's PDF to FILE, as PDF, SVG or PNG by its extension; "
                      "with --cases a PDF, a page a case"},
};

// The options every calculation takes, whatever it prints. A name added here needs its branch in
// take_run_option, or the command line accepts it and nothing comes of it; "help" needs none,
// since read_command_line answers it before it looks options up.
const std::vector<CalcOption> OutputOptions = {
    {"csv", "", "write the values and rows as CSV"},
    {"json", "", "write the values and rows as JSON"},
    {"units", "us|si", std::string(UnitsHelp)},
    {"columns", "NAME,...", "the columns of the table the text shows, in this order (all that fit when not given)"},
    {"output", "FILE", "write to FILE instead of standard output; - is standard output"},
    {"cases", "FILE.csv", "run every record of this CSV file, whose header names options of the calculation; - is "
                          "standard input"},
    {"jobs", "N", "work the cases on N threads at once, written in the order of the cases all the same (when not "
                  "given, a thread for each core the command may use; at most 256)"},
    {"quiet", "", "no progress line and no warnings on standard error"},
    {"help", "", "print the options of the calculation"},
};

const std::vector<CalcOption> TopOptions = {
    {"help", "", "print this help; after a calculation, its options"},
    {"version", "", "print the version"},
};

// 0 stands for no short form, and option_heading takes it as false. The letters are also matched
// by hand in read_command_word and read_command_line, so a new one has to be added there too.
char short_form(std::string_view name) { return name == "help" ? 'h' : name == "version" ? 'V' : 0; }

std::vector<std::string_view> names_of(const std::vector<CalcOption>& options) {
    std::vector<std::string_view> names;
    for (const CalcOption& o : options) names.push_back(o.name);
    return names;
}

// Gives a pointer into the list it is handed, valid only while that list lives. A caller that
// passes a temporary list may test the result for null but must not keep it.
const CalcOption* find_option(const std::vector<CalcOption>& options, std::string_view name) {
    const auto found = std::find_if(options.begin(), options.end(), [&](const CalcOption& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// The calculation travels with the message so that the line after the error can name the right
// help; null leads to the command's own. It never returns, which lets callers use what they have
// just checked without an else.
[[noreturn]] void refuse(const Calculation* calculation, std::string message) {
    throw CommandLineError{std::move(message), calculation};
}

// The options of a calculation's help and of its command line: its own, then the run's.
std::vector<CalcOption> all_options(const Calculation& calculation) {
    // The calculation's own options come first, so find_option would find one of them before a
    // run's option of the same name.
    std::vector<CalcOption> options = calculation.options;
    const std::vector<CalcOption> run = run_options(calculation);
    options.insert(options.end(), run.begin(), run.end());
    return options;
}

// The threads --jobs asks for: a whole number from 1, more than MostJobs taken as MostJobs.
std::size_t jobs_of(const Calculation* c, const std::string& value) {
    const std::string text = trimmed(value);
    // The digits are checked apart from the reading because from_chars stops at the first
    // character it cannot use: "4x" would read as 4 without an error.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char d) { return d >= '0' && d <= '9'; });
    unsigned long long jobs = 0;
    const std::errc ec = std::from_chars(text.data(), text.data() + text.size(), jobs).ec;  // too large: out of range
    // A number too large for the type leaves jobs at 0 with an error code, so 0 is refused only
    // when the reading succeeded. "0" is refused, "300" becomes 256, and a number of thirty nines
    // becomes 256 as well.
    if (!digits || (ec == std::errc() && jobs == 0))
        refuse(c, "--jobs: \"" + value + "\" is refused; it takes a whole number of threads, 1 or more");
    return ec == std::errc() ? static_cast<std::size_t>(std::min<unsigned long long>(jobs, MostJobs)) : MostJobs;
}

// Sets what a run's option asks for; an empty file name or list is refused as it comes.
void take_run_option(CommandLine& line, std::string_view name, const std::string& value) {
    const Calculation* c = line.calculation;
    // An empty text in these fields of CommandLine already has a meaning, standard output or not
    // given, so an empty name would be lost without a word. --print is left out on purpose: its
    // empty value is the default queue, and the optional tells that from no --print.
    if ((name == "output" || name == "cases" || name == "chart") && value.empty())
        refuse(c, "--" + std::string(name) + ": an empty file name");
    // Each branch overwrites what an earlier use of the option set, so the last one given counts.
    // Whether options suit each other is left to check_together, as the rest of the line is not
    // read yet.
    if (name == "report") line.report = true;
    else if (name == "csv") line.csv = true;
    else if (name == "json") line.json = true;
    else if (name == "quiet") line.quiet = true;
    else if (name == "print") line.print = value;
    else if (name == "units") line.units = value;
    else if (name == "output") line.output = value == "-" ? std::string() : value;
    else if (name == "cases") line.cases = value;
    else if (name == "chart") line.chart = value;
    else if (name == "jobs") line.jobs = jobs_of(c, value);
    else if (name == "columns") {
        // Cleared first, so that a second --columns replaces the list of the first instead of
        // adding to it.
        line.columns.clear();
        // The bound takes in from == size, where a trailing comma leaves one last empty piece.
        // "a,,b" is read as "a" from 0, an empty piece at 2 that is dropped, and "b" from 3; from
        // is then 5, past the size of 4, and the loop ends.
        for (std::size_t from = 0; from <= value.size();) {
            const std::size_t end = std::min(value.find(',', from), value.size());
            if (std::string column = trimmed(std::string_view(value).substr(from, end - from)); !column.empty())
                line.columns.push_back(std::move(column));
            from = end + 1;
        }
        // An empty list means that --columns was not given, so a value of commas alone has to be
        // refused here or it would pass as no choice at all.
        if (line.columns.empty()) refuse(c, "--columns: no column named");
    }
}

// What a run's options asked for together.
void check_together(const CommandLine& line) {
    // Called once the whole line is read, so that the order of the options makes no difference:
    // --print may stand before --report, and --chart before --cases.
    const Calculation* c = line.calculation;
    // The flags add up as 0 or 1 each, so a sum of 2 or 3 means that more than one form was asked
    // for.
    if (line.report + line.csv + line.json > 1) refuse(c, "give one of --report, --csv and --json");
    if (line.print && !line.report) refuse(c, "--print sends the report: give --report too");
    if (!line.columns.empty() && (line.report || line.csv || line.json))
        refuse(c, "--columns chooses the columns of the text table; CSV and JSON hold them all");
    // The name is judged with the knowledge of whether there are cases, as a chart of many cases
    // is held to a PDF. An empty answer means the name is accepted.
    if (!line.chart.empty())
        if (const std::string why = chart_name_refusal(line.chart, !line.cases.empty()); !why.empty()) refuse(c, why);
}

// An argument before the calculation: the command's own options, or its first word.
CommandLine read_command_word(const std::vector<std::string>& arguments, const std::vector<Calculation>& all) {
    // The calculation stays null on every path here, which marks the line as one about the command
    // itself. The caller has made sure there is a first argument.
    CommandLine line;
    const std::string& first = arguments.front();
    if (first == "-h" || first == "--help") line.asks = CommandLine::Asks::Help;
    else if (first == "-V" || first == "--version") line.asks = CommandLine::Asks::Version;
    else if ((first == "--help-man" || first == "--help-bash") && arguments.size() == 2) {
        // The build fills the manual's option lists and the completion's words in with these.
        line.asks = first == "--help-man" ? CommandLine::Asks::Manual : CommandLine::Asks::Completion;
        // Both forms require exactly two arguments. With any other number they miss this branch
        // and are refused below as unknown options.
        line.source = arguments[1];
    } else if (first.starts_with("-") && first.size() > 1) {
        // Cuts the value off and then the dashes, to leave the bare name for the lookup:
        // "--units=si" gives "--units" and then "units". The messages still show the argument as
        // it was typed.
        const std::string name = first.substr(0, first.find('=')).substr(first.starts_with("--") ? 2 : 1);
        // An option that some calculation takes is only in the wrong place, so the message says
        // where it goes. The guess at a misspelling comes after this, and is made from the
        // command's own options alone.
        for (const Calculation& c : all)
            if (find_option(c.options, name) || find_option(run_options(c), name))
                refuse(nullptr, first + " goes after a calculation: tavlor-calc CALCULATION " + first + " ...");
        refuse(nullptr, "unknown option " + first + did_you_mean(name, names_of(TopOptions), "--"));
    } else {
        // A lone "-" and an empty argument arrive here too and are treated as names of
        // calculations; the empty one is shown as "" so that the message does not end in nothing.
        std::vector<std::string_view> names;
        for (const Calculation& c : all) names.push_back(c.name);
        refuse(nullptr, "unknown calculation " + (first.empty() ? "\"\"" : first) + did_you_mean(first, names, ""));
    }
    // Help and version stand alone. The manual and completion forms are let through because their
    // second argument is the source taken above.
    if (arguments.size() > 1 && line.asks != CommandLine::Asks::Manual && line.asks != CommandLine::Asks::Completion)
        refuse(nullptr, "unexpected argument " + arguments[1] + " after " + first);
    return line;
}

// The help's lines of a list of options, their texts from `column` on.
std::string option_lines(const std::vector<CalcOption>& options, std::size_t column) {
    std::string text;
    for (const CalcOption& o : options) {
        const std::string heading = "  " + option_heading(o);
        text += heading;
        // At least two blanks part a heading from its text. With column 20, a heading of 18
        // characters, indent included, is padded by 2; one of 19 stays alone on its line and its
        // text starts on the next, at the same column.
        if (heading.size() + 2 <= column) text.append(column - heading.size(), ' ');
        else text.append("\n").append(column, ' ');
        text += wrapped(o.help, HelpWidth, column, column);
    }
    return text;
}

// The column the options' texts start at: after the longest heading, within reason.
std::size_t text_column(const std::vector<CalcOption>& options) {
    std::size_t longest = 0;
    // Headings over 26 characters are not counted, or one long option would push every text to the
    // right; option_lines puts their texts on a line of their own.
    for (const CalcOption& o : options)
        if (const std::size_t size = option_heading(o).size(); size <= 26) longest = std::max(longest, size);
    // The 4 is the indent of two that option_lines adds and the two blanks it wants before the
    // text. For "-V, --version", 13 characters, the column is 17.
    return longest + 4;
}

}  // namespace

std::vector<CalcOption> run_options(const Calculation& calculation) {
    std::vector<CalcOption> options;
    // Without a printed report these options are not in the list at all, so the help does not show
    // them and the command line does not know them.
    if (calculation.report) options = ReportOptions;
    options.insert(options.end(), OutputOptions.begin(), OutputOptions.end());
    return options;
}

const std::vector<CalcOption>& command_options() { return TopOptions; }

// Used both to print a heading and to measure it in text_column, so the two cannot disagree. A
// flag ends at its name; an option with a value goes on with it, as in "--units us|si".
std::string option_heading(const CalcOption& option) {
    std::string heading;
    if (const char letter = short_form(option.name)) heading = std::string("-") + letter + ", ";
    heading += "--" + std::string(option.name);
    if (!option.value.empty()) heading.append(1, ' ').append(option.value);
    return heading;
}

CommandLine read_command_line(const std::vector<std::string>& arguments, const std::vector<Calculation>& all) {
    if (arguments.empty()) refuse(nullptr, "a calculation is required");
    // The first argument has to match a name exactly; anything else goes to read_command_word,
    // which either answers a request of the command's own or refuses.
    const auto calculation =
        std::find_if(all.begin(), all.end(), [&](const Calculation& c) { return c.name == arguments.front(); });
    if (calculation == all.end()) return read_command_word(arguments, all);
    CommandLine line;
    const Calculation& c = *calculation;
    // Points into the caller's list, as does the pointer in a CommandLineError, so that list must
    // outlive both.
    line.calculation = &c;
    // Kept for the whole loop, as the pointers find_option gives refer to its elements.
    const std::vector<CalcOption> options = all_options(c);
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        // Help returns at once: what follows is not read and check_together is not run, so "--csv
        // --json --help" shows the help. An error in an earlier argument has been raised by then.
        if (argument == "-h" || argument == "--help") {
            line.asks = CommandLine::Asks::Help;
            return line;
        }
        if (argument == "-V" || argument == "--version") {
            line.asks = CommandLine::Asks::Version;
            return line;
        }
        if (!argument.starts_with("--") || argument.size() == 2) {
            // A dash and a letter was meant as an option; "-5" or a bare word was more likely a
            // value that lost its option, and gets the other message. The cast is needed because
            // isalpha is undefined for negative characters.
            if (argument.size() > 1 && argument[0] == '-' && std::isalpha(static_cast<unsigned char>(argument[1])))
                refuse(&c, "unknown option " + argument);
            refuse(&c, "unexpected argument " + (argument.empty() ? "\"\"" : argument) +
                           "; every value follows the option it is for");
        }
        // Only the first "=" divides, so a value may hold others: "--output=a=b" has it at 8,
        // which gives the name "output" and the value "a=b".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const CalcOption* option = find_option(options, name);
        // These three are real options of other calculations, so the reason is given instead of a
        // nearest name.
        if (!option && (name == "report" || name == "print" || name == "chart"))
            refuse(&c, "unknown option --" + name + ": " + std::string(c.name) + " has no printed report");
        if (!option) refuse(&c, "unknown option --" + name + did_you_mean(name, names_of(options), "--"));
        std::string value;
        if (option->value.empty()) {
            if (equals != std::string::npos) refuse(&c, "--" + name + " takes no value");
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else {
            // A following argument that starts with "--" and goes on is taken for the next option,
            // so a forgotten value does not swallow it. "-5", "-" and "--" pass as values; one
            // that starts like an option has to be given with "=".
            if (k + 1 == arguments.size() || (arguments[k + 1].starts_with("--") && arguments[k + 1].size() > 2))
                refuse(&c, "--" + name + " needs a value: " + std::string(option->value));
            // Moves k on as well, so that the value is not read again as an argument.
            value = arguments[++k];
        }
        if (find_option(c.options, name)) {
            // The text is stored as typed and its numbers and units are not looked at here. A
            // first use finds the entry just made and empty; for a repeated option, "1" and then
            // "2" become "1;2".
            std::string& text = line.inputs[name];
            // A value option given again takes its last value; one meant to repeat gathers them.
            text = option->repeated && !text.empty() ? text + ";" + value : value;
        } else {
            take_run_option(line, name, value);
        }
    }
    check_together(line);
    return line;
}

std::string command_help(const std::vector<Calculation>& all) {
    std::string text =
        "Usage: tavlor-calc CALCULATION [OPTION...]\n"
        "       tavlor-calc CALCULATION --help\n"
        "       tavlor-calc --help | --version\n";
    text += wrapped("The calculations of the TAVLOR pipe-flow suite from the command line: the reports its programs "
                    "print, or their values as text, CSV or JSON. Units are US customary, as in the suite; "
                    "a number may carry its unit (10 barg, 180 C), and the output may be in SI units. "
                    "tavlor-calc(1) tells more.",
                    HelpWidth, 0);
    text += "\nCalculations:\n";
    // Two blanks of indent, the longest name and two blanks after it. If "friction-factor" with
    // its 15 letters were the longest, every summary would start at column 19.
    std::size_t column = 0;
    for (const Calculation& c : all) column = std::max(column, c.name.size() + 4);
    for (const Calculation& c : all) {
        text += "  " + std::string(c.name) + std::string(column - c.name.size() - 2, ' ');
        text += wrapped(c.summary, HelpWidth, column, column);
    }
    text += "\nOptions:\n" + option_lines(TopOptions, text_column(TopOptions));
    return text;
}

std::string calculation_help(const Calculation& calculation) {
    const std::vector<CalcOption> run = run_options(calculation);
    // Measured over both lists, so that the texts of the two sections below line up.
    const std::size_t column = text_column(all_options(calculation));
    std::string text = "Usage: tavlor-calc " + std::string(calculation.name) + " [OPTION...]\n";
    // The full stop is added here, so a summary is written without one; command_help prints it as
    // it is.
    text += wrapped(std::string(calculation.summary) + ".", HelpWidth, 0);
    text += "\nOptions of " + std::string(calculation.name) + ":\n" + option_lines(calculation.options, column);
    text += "\nOutput and cases:\n" + option_lines(run, column);
    return text;
}

std::string try_help(const Calculation* calculation) {
    if (!calculation) return "Try 'tavlor-calc --help' for the calculations.";
    return "Try 'tavlor-calc " + std::string(calculation->name) + " --help' for its options.";
}

void check_columns(const std::vector<std::string>& chosen, const std::vector<ResultColumn>& columns,
                   std::string_view calculation) {
    // No choice is fine even for a calculation without a table, so this has to come before the
    // test for one.
    if (chosen.empty()) return;
    if (columns.empty()) throw UsageError{"--columns: " + std::string(calculation) + " gives no table"};
    std::vector<std::string_view> names;
    for (const ResultColumn& column : columns) names.push_back(column.name);
    for (auto name = chosen.begin(); name != chosen.end(); ++name) {
        if (std::find(columns.begin(), columns.end(), *name) == columns.end())
            throw UsageError{"--columns: " + std::string(calculation) + " has no column " + *name +
                             did_you_mean(*name, names, "")};
        // Searches only the names before this one: in "a,b,a" the first "a" passes and the third
        // name is refused. A name that is no column has already been refused above, however often
        // it stands there.
        if (std::find(chosen.begin(), name, *name) != name)
            throw UsageError{"--columns: the column " + *name + " is named twice"};
    }
}

}  // namespace tavlor
