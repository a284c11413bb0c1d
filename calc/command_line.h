// tavlor-calc's command line: the options of a run beside its calculation's own, read in the
// order given, and the help that tells them, made from the same option lists.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculations.h"
#include "calc/inputs.h"

namespace tavlor {

inline constexpr std::string_view CommandName = "tavlor-calc";
// The most threads --jobs takes: more would only share the same cores.
inline constexpr std::size_t MostJobs = 256;
// The width every help line fits in.
inline constexpr std::size_t HelpWidth = 80;

// The options of a run that its calculation's list does not hold: where the output goes, in
// which form, the cases, the help. A flag has no value. --report and --print only for a
// calculation with a printed report.
std::vector<CalcOption> run_options(const Calculation& calculation);
// The options of the command without a calculation.
const std::vector<CalcOption>& command_options();
// "-h, --help" for the options that have a short form too.
std::string option_heading(const CalcOption& option);

// The command line read: what it asks for, and for a run the calculation and its options.
struct CommandLine {
    enum class Asks { Run, Help, Version, Manual, Completion };
    Asks asks = Asks::Run;
    const Calculation* calculation = nullptr;  // none: the command's own help
    CaseInputs inputs;  // the calculation's options: the last text of each, a repeated one's joined by ";"
    bool report = false, csv = false, json = false, quiet = false;
    std::string output;  // the --output file; empty for standard output ("-")
    std::string cases;   // the --cases file, "-" for standard input; empty: none
    std::size_t jobs = 0;  // the threads of --jobs; 0: the cores the command may use
    std::optional<std::string> print;
    std::optional<std::string> units;  // --units, which every case of the run is given
    std::vector<std::string> columns;
    std::string source;  // the page or script that --help-man or --help-bash fills in
};

// A command line that is not one: what is wrong, and whose help tells what it takes.
struct CommandLineError {
    std::string message;
    const Calculation* calculation = nullptr;  // none: the command's own help
};

// Reads the arguments (without the program's name), each option in turn; raises
// CommandLineError for an unknown calculation or option (naming it as typed, with the nearest
// valid ones), a value missing, or options that do not go together.
CommandLine read_command_line(const std::vector<std::string>& arguments, const std::vector<Calculation>& all);

// The help texts, every line within HelpWidth.
std::string command_help(const std::vector<Calculation>& all);
std::string calculation_help(const Calculation& calculation);
// The line after a usage error: the help that tells more.
std::string try_help(const Calculation* calculation);

// Refuses (UsageError) --columns names that are none of the table's columns, or one named
// twice; a calculation without a table takes none.
void check_columns(const std::vector<std::string>& chosen, const std::vector<ResultColumn>& columns,
                   std::string_view calculation);

}  // namespace tavlor
