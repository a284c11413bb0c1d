// The command line of tavlor-calc, its cases and its outputs.
#include "calc/command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <new>
#include <optional>

#include "calc/calculation_list.h"
#include "calc/calculations.h"
#include "calc/cases_file.h"
#include "calc/output_sink.h"
#include "calc/pipe_inputs.h"
#include "console/memory_printer.h"
#include "console/output_file.h"
#include "console/print_queue.h"
#include "console/repeat.h"
#include "console/shown_text.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "programs/shared_records.h"
#include "rules/fields.h"
#include "rules/format.h"

namespace tavlor {
namespace {

constexpr std::string_view CommandName = "tavlor-calc";

// What a subcommand's options were given, as CLI11 collected them.
struct Given {
    const Calculation* calculation = nullptr;
    std::map<std::string, std::vector<std::string>> options;
    bool report = false, csv = false, json = false;
    std::string output, cases;
    std::optional<std::string> units;  // the units of the output and of numbers without one
    bool output_given = false;
    std::optional<std::string> print;  // the queue the report goes to as well
};

// A command starts from the suite's start state and leaves it so, for the next command run
// in the same process.
struct FromStartState {
    FromStartState() { reset_shared_records(); }
    ~FromStartState() {
        use_memory_printer();
        reset_shared_records();
    }
};

void add_subcommand(CLI::App& app, const Calculation& calculation, Given& given) {
    CLI::App* sub = app.add_subcommand(std::string(calculation.name), std::string(calculation.summary));
    sub->callback([&given, &calculation] { given.calculation = &calculation; });
    for (const CalcOption& option : calculation.options) {
        std::vector<std::string>& texts = given.options[std::string(option.name)];
        const std::string name = "--" + std::string(option.name), help(option.help);
        CLI::Option* added = option.repeated ? sub->add_option(name, texts, help)
                                             : sub->add_option_function<std::string>(
                                                   name, [&texts](const std::string& text) { texts = {text}; }, help);
        added->type_name(std::string(option.value))->allow_extra_args(false);
    }
    if (calculation.report)
        sub->add_flag("--report", given.report, "write the report the program prints, byte for byte as its spool file");
    if (calculation.report)
        sub->add_option("--print", given.print, "send the report's PDF to this CUPS queue too (\"\": the default one)")
            ->type_name("QUEUE");
    sub->add_option("--units", given.units, std::string(UnitsHelp))->type_name("us|si");
    sub->add_flag("--csv", given.csv, "write the values and rows as CSV");
    sub->add_flag("--json", given.json, "write the values and rows as JSON");
    sub->add_option_function<std::string>(
           "--output",
           [&given](const std::string& path) {
               given.output = path;
               given.output_given = true;
           },
           "write to this file instead of standard output")
        ->type_name("FILE");
    sub->add_option("--cases", given.cases, "run every row of this CSV file, whose columns are named after the options")
        ->type_name("FILE.csv");
}

CaseInputs command_line_inputs(const Given& given) {
    CaseInputs inputs;
    for (const CalcOption& option : given.calculation->options) {
        const std::vector<std::string>& texts = given.options.at(std::string(option.name));
        if (texts.empty()) continue;
        std::string joined;
        for (const std::string& text : texts) joined += (joined.empty() ? "" : ";") + text;
        inputs[std::string(option.name)] = joined;
    }
    // Every case of a run is given its units, which its output's columns are named in.
    if (given.units) inputs[std::string(UnitsOption)] = *given.units;
    return inputs;
}

// One case: the command line's options, with the cells of a cases file's record over them.
struct Case {
    CaseInputs inputs;
    std::string where;  // "case 3 (record 4)" for a case from the file
};

// The cases of a cases file, read one record ahead of the case that runs, so that a run
// knows whether it has more than one case while its first is written. Records of blanks
// alone are passed over.
class CasesFile {
public:
    CasesFile(const Given& given, CaseInputs base) : reader_(given.cases, "cases"), base_(std::move(base)) {
        const std::vector<CalcOption>& options = given.calculation->options;
        std::vector<std::string> header;
        if (read(header)) {
            for (const std::string& cell : header) {
                std::string name = trimmed(cell);
                if (name.starts_with("--")) name.erase(0, 2);
                if (std::none_of(options.begin(), options.end(), [&](const CalcOption& o) { return o.name == name; }))
                    throw UsageError{"--cases: the column \"" + cell + "\" is not an option of " +
                                     std::string(given.calculation->name)};
                if (std::find(names_.begin(), names_.end(), name) != names_.end())
                    throw UsageError{"--cases: the header names the column \"" + name + "\" twice"};
                names_.push_back(name);
            }
            ahead_ = read(record_);
        }
        if (!ahead_) throw UsageError{"--cases: \"" + given.cases + "\" has no case below its header"};
    }

    // The next case; false after the last.
    bool next(Case& c) {
        if (!ahead_) return false;
        ++count_;
        c.where = "case " + std::to_string(count_) + " (record " + std::to_string(count_ + 1) + ")";
        if (record_.size() != names_.size())
            throw UsageError{"--cases: " + c.where + " has " + std::to_string(record_.size()) +
                             " fields; the header names " + std::to_string(names_.size())};
        c.inputs = base_;
        for (std::size_t k = 0; k < names_.size(); ++k)
            if (!trimmed(record_[k]).empty()) c.inputs[names_[k]] = std::move(record_[k]);
        ahead_ = read(record_);
        return true;
    }
    bool more() const { return ahead_; }

private:
    bool read(std::vector<std::string>& record) {
        while (reader_.next(record))
            if (record.size() != 1 || !trimmed(record[0]).empty()) return true;
        return false;
    }

    CsvReader reader_;
    CaseInputs base_;
    std::vector<std::string> names_, record_;
    bool ahead_ = false;
    int count_ = 0;
};

std::string fault_text(std::int16_t code) {
    switch (code) {
        case IllegalFunctionCall: return "a negative number under a fractional power, or a value beyond the formulas";
        case Overflow: return "a value beyond the range of single precision";
        case DivisionByZero: return "a division by zero";
        case FileNotFound: return std::string(SpecFileName) + " is in none of the data folders";
        case SubscriptOutOfRange: return "more entries than the table holds";
        default: return "error " + std::to_string(code);
    }
}

// A message on the error stream, every byte of the user's own texts in it shown escaped.
void tell(std::ostream& err, std::string_view message) { err << shown_text(message) << "\n"; }

// Runs one case and writes what it gives; the status of its failure, 0 when it has none.
int run_case(const Given& given, const Case& c, int number, ResultWriter& writer, std::ostream& err) {
    CaseOutcome outcome;
    outcome.number = number;
    try {
        if (given.report) {
            writer.out.put(given.calculation->report(c.inputs));
            writer.out.flush_if_full();
            return 0;
        }
        outcome.result = given.calculation->run(c.inputs);
        if (!all_finite(outcome.result)) throw RunTimeError{Overflow};
        express_in(outcome.result, unit_system(c.inputs));
    } catch (const UsageError& e) {
        outcome.error = shown_text(e.message), outcome.status = 2;
    } catch (const CalcFailure& e) {
        outcome.error = shown_text(e.message), outcome.status = 1;
    } catch (const RunTimeError& e) {
        outcome.error = "the calculation cannot handle these values: " + fault_text(e.code) + " (error " +
                        std::to_string(e.code) + ")";
        outcome.status = 1;
    }
    if (outcome.status != 0)
        tell(err, std::string(CommandName) + ": " + std::string(given.calculation->name) + ": " +
                      (c.where.empty() ? "" : c.where + ": ") + outcome.error);
    if (!given.report) write_outcome(writer, outcome);
    return outcome.status;
}

OutputFormat format_of(const Given& given) {
    if (given.report + given.csv + given.json > 1) throw UsageError{"give one of --report, --csv and --json"};
    if (given.print && !given.report) throw UsageError{"--print sends the report: give --report too"};
    return given.csv ? OutputFormat::Csv : given.json ? OutputFormat::Json : OutputFormat::Text;
}

// What a run did: its status, and how many cases it ran.
struct RunTally {
    int status = 0, cases = 0;
};

// Runs every case into the sink, each written as it is done; stops at the first write that
// fails, and at a record of the cases file that is not one (UsageError).
RunTally run_cases(const Given& given, OutputSink& sink, std::ostream& err) {
    const CaseInputs base = command_line_inputs(given);
    if (unit_system(base) == UnitSystem::Si)
        if (const std::optional<std::string> refused = units_refusal(*given.calculation)) throw UsageError{*refused};
    std::optional<CasesFile> file;
    if (!given.cases.empty()) file.emplace(given, base);
    ResultWriter writer{sink, format_of(given), std::string(given.calculation->name), false, 0, {}};
    use_memory_printer();  // the reports' printer preparation draws on a screen no one sees
    start_pipe_files(given.output);
    RunTally tally;
    Case c;
    if (!file) c.inputs = base;
    try {
        while (!sink.failed() && (file ? file->next(c) : tally.cases == 0)) {
            writer.several_cases = writer.several_cases || (file && file->more());
            tally.status = std::max(tally.status, run_case(given, c, ++tally.cases, writer, err));
        }
    } catch (const UsageError&) {
        sink.flush();  // the cases before the record that is not one are given
        throw;
    }
    if (!given.report) finish_results(writer);
    sink.flush();
    return tally;
}

int output_failure(const std::string& what, const std::string& reason, std::ostream& err) {
    tell(err, std::string(CommandName) + ": " + what + ": " + reason);
    return 1;
}

// The job a report goes to the queue as: named after its output file, or after the calculation.
std::string report_job_name(const Given& given) {
    if (given.output.empty()) return std::string(CommandName) + "-" + std::string(given.calculation->name);
    return std::filesystem::path(given.output).stem().string();
}

// The queue --print names, when it names one: its folder is made before the report is
// written, so that a copy can be kept as it is, when the output cannot be read back.
void prepare_print(const Given& given, std::optional<ReportForQueue>& print, OutputSink& sink, bool keep_copy) {
    if (!given.print) return;
    print.emplace(CommandName, *given.print, report_job_name(given));
    print->prepare(keep_copy);
    if (OutputFile* copy = print->copy()) sink.keep_copy(*copy);
}

// A report for a queue is sent once it is whole, and only when every case made one: the
// finished output file, or its copy. The output is written whether the queue takes it or not.
int print_when_whole(std::optional<ReportForQueue>& print, const RunTally& tally, const std::string& output,
                     std::ostream& err) {
    if (!print || tally.status != 0) return 0;
    return print->send(output, err);
}

// The results to standard output.
int run_to_stream(const Given& given, std::ostream& out, std::ostream& err) {
    OutputSink sink(out);
    std::optional<ReportForQueue> print;
    prepare_print(given, print, sink, true);
    const RunTally tally = run_cases(given, sink, err);
    if (sink.failed()) return output_failure("the output could not be written", sink.failure(), err);
    return std::max(tally.status, print_when_whole(print, tally, "", err));
}

// The results to the --output file, which is replaced only by a complete output: a run that
// stops for bad usage, fails to write, or has a single case that failed leaves it as it was.
// A report for a queue is read back from the finished file, or from a copy when the output
// is a device or FIFO.
int run_to_file(const Given& given, std::ostream& err) {
    OutputFile file;
    if (const std::string reason = file.open(given.output); !reason.empty())
        return output_failure("--output", reason, err);
    OutputSink sink(file);
    std::optional<ReportForQueue> print;
    prepare_print(given, print, sink, file.direct());
    const RunTally tally = run_cases(given, sink, err);
    if (sink.failed()) return output_failure("--output", "cannot write " + given.output + ": " + sink.failure(), err);
    if (tally.cases == 1 && tally.status != 0) return tally.status;
    if (const std::string reason = file.commit(); !reason.empty()) return output_failure("--output", reason, err);
    return std::max(tally.status, print_when_whole(print, tally, given.output, err));
}

int run_given(const Given& given, std::ostream& out, std::ostream& err) {
    if (given.output.empty() && given.output_given) throw UsageError{"--output: an empty file name"};
    refuse_output_over(given.output, given.cases, "--cases \"" + given.cases + "\"");
    return given.output.empty() ? run_to_stream(given, out, err) : run_to_file(given, err);
}

}  // namespace

int run_tavlor_calc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const FromStartState start_state;
    Given given;
    CLI::App app{"The calculations of the TAVLOR pipe-flow suite from the command line: the reports its "
                 "programs print, or their values as text, CSV or JSON. Units are US customary, as in "
                 "the suite; a number may carry its unit (10 barg, 180 C), and --units si gives the "
                 "output in SI units. tavlor-calc(1) tells more.",
                 std::string(CommandName)};
    app.set_version_flag("--version", std::string(CommandName) + " " + std::string(SuiteVersion));
    app.require_subcommand(1);
    for (const Calculation& calculation : calculations()) add_subcommand(app, calculation, given);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e, out, err);
        tell(err, std::string(CommandName) + ": " + e.what());
        err << CommandName << " --help tells the options\n";
        return 2;
    }
    const std::string prefix = std::string(CommandName) + ": " + std::string(given.calculation->name) + ": ";
    try {
        return run_given(given, out, err);
    } catch (const UsageError& e) {
        tell(err, prefix + e.message);
        return 2;
    } catch (const RunRefused& e) {
        tell(err, prefix + e.message);
        return 2;
    } catch (const CalcFailure& e) {
        tell(err, prefix + e.message);
        return 1;
    } catch (const std::bad_alloc&) {
        tell(err, prefix + "out of memory");
        return 1;
    } catch (const std::exception& e) {
        // No failure ends the command unexplained.
        tell(err, prefix + e.what());
        return 1;
    }
}

}  // namespace tavlor
