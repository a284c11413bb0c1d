// The command line of tavlor-calc, its cases and its outputs.
#include "calc/command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "calc/calculations.h"
#include "console/error_box.h"
#include "console/format.h"
#include "console/headless.h"
#include "console/print_queue.h"
#include "console/screen.h"
#include "pipedata/pipe_tables.h"
#include "pipedata/spec_file.h"
#include "shell/job_header.h"
#include "shell/startup.h"

namespace tavlor {
namespace {

constexpr std::string_view CommandName = "tavlor-calc";

// What a subcommand's options were given, as CLI11 collected them.
struct Given {
    const Calculation* calculation = nullptr;
    std::map<std::string, std::vector<std::string>> options;
    bool report = false, csv = false, json = false;
    std::string output, cases;
    std::optional<std::string> print;  // the queue the report goes to as well
};

// The suite's records a run of the command changes, put back as they were when it ends.
struct SharedRecords {
    std::optional<std::tm> date = ReportDate;
    JobHeaderRecord job = JobHeader;
    PipeSpecification spec = PipeSpec;
    PipeSizes sizes = PipeSizeTable;
    SteamPipeLabelTable labels = SteamPipeLabels;
    std::string version = VersionText;
    std::int16_t hint_row = KeyHintRow;
    ~SharedRecords() {
        reset_printer();
        ReportDate = date;
        JobHeader = job;
        PipeSpec = spec;
        PipeSizeTable = sizes;
        SteamPipeLabels = labels;
        VersionText = version;
        KeyHintRow = hint_row;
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
    sub->add_flag("--csv", given.csv, "write the values and rows as CSV");
    sub->add_flag("--json", given.json, "write the values and rows as JSON");
    sub->add_option("--output", given.output, "write to this file instead of standard output")->type_name("FILE");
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
    return inputs;
}

std::string read_file(const std::string& path, std::string_view option) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError{"--" + std::string(option) + ": \"" + path + "\" cannot be read"};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One case per record of the cases file, its cells over the command line's options.
struct Case {
    CaseInputs inputs;
    std::string where;  // "case 3 (line 4)" for a case from the file
};

std::vector<Case> cases_of(const Given& given, const CaseInputs& base) {
    if (given.cases.empty()) return {{base, ""}};
    std::vector<std::vector<std::string>> records = parse_csv(read_file(given.cases, "cases"));
    std::erase_if(records, [](const auto& r) { return r.size() == 1 && trimmed(r[0]).empty(); });
    if (records.size() < 2) throw UsageError{"--cases: \"" + given.cases + "\" has no case below its header"};
    const std::vector<std::string>& header = records.front();
    const std::vector<CalcOption>& options = given.calculation->options;
    std::vector<std::string> names;
    for (const std::string& cell : header) {
        std::string name = trimmed(cell);
        if (name.starts_with("--")) name.erase(0, 2);
        if (std::none_of(options.begin(), options.end(), [&](const CalcOption& o) { return o.name == name; }))
            throw UsageError{"--cases: the column \"" + cell + "\" is not an option of " +
                             std::string(given.calculation->name)};
        names.push_back(name);
    }
    std::vector<Case> cases;
    for (std::size_t k = 1; k < records.size(); ++k) {
        const std::string where = "case " + std::to_string(k) + " (record " + std::to_string(k + 1) + ")";
        if (records[k].size() != names.size())
            throw UsageError{"--cases: " + where + " has " + std::to_string(records[k].size()) +
                             " fields; the header names " + std::to_string(names.size())};
        CaseInputs inputs = base;
        for (std::size_t c = 0; c < names.size(); ++c)
            if (!trimmed(records[k][c]).empty()) inputs[names[c]] = records[k][c];
        cases.push_back({std::move(inputs), where});
    }
    return cases;
}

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

// Runs one case and writes what it gives; the status of its failure, 0 when it has none.
int run_case(const Given& given, const Case& c, int number, ResultWriter* writer, std::ostream& out,
             std::ostream& err) {
    CaseOutcome outcome;
    outcome.number = number;
    try {
        if (given.report) {
            out << given.calculation->report(c.inputs);
            return 0;
        }
        outcome.result = given.calculation->run(c.inputs);
        if (!all_finite(outcome.result)) throw RunTimeError{Overflow};
    } catch (const UsageError& e) {
        outcome.error = e.message, outcome.status = 2;
    } catch (const CalcFailure& e) {
        outcome.error = e.message, outcome.status = 1;
    } catch (const RunTimeError& e) {
        outcome.error = "the calculation cannot handle these values: " + fault_text(e.code) + " (error " +
                        std::to_string(e.code) + ")";
        outcome.status = 1;
    }
    if (outcome.status != 0)
        err << CommandName << ": " << given.calculation->name << ": " << (c.where.empty() ? "" : c.where + ": ")
            << outcome.error << "\n";
    if (writer) write_outcome(*writer, outcome);
    return outcome.status;
}

OutputFormat format_of(const Given& given) {
    if (given.report + given.csv + given.json > 1) throw UsageError{"give one of --report, --csv and --json"};
    if (given.print && !given.report) throw UsageError{"--print sends the report: give --report too"};
    return given.csv ? OutputFormat::Csv : given.json ? OutputFormat::Json : OutputFormat::Text;
}

// The output file is written whole under a name of its own beside it and renamed into place,
// so a run that fails, or is stopped, leaves an earlier file of that name as it was.
int write_output_file(const std::string& path, const std::string& bytes, std::ostream& err) {
    const std::string part = path + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file << bytes;
        file.close();
        if (file && std::rename(part.c_str(), path.c_str()) == 0) return 0;
    }
    std::remove(part.c_str());
    err << CommandName << ": --output: \"" << path << "\" cannot be written\n";
    return 1;
}

// The job a report goes to the queue as: named after its output file, or after the calculation.
std::string report_job_name(const Given& given) {
    if (given.output.empty()) return std::string(CommandName) + "-" + std::string(given.calculation->name);
    return std::filesystem::path(given.output).stem().string();
}

int run_given(const Given& given, std::ostream& standard_out, std::ostream& err) {
    const OutputFormat format = format_of(given);
    const std::vector<Case> cases = cases_of(given, command_line_inputs(given));
    std::ostringstream to_file;
    std::ostream& out = given.output.empty() && !given.print ? standard_out : to_file;
    ResultWriter writer{out, format, std::string(given.calculation->name), cases.size() > 1};
    int status = 0, number = 0;
    headless_start();  // the reports' printer preparation draws on the headless screen
    for (const Case& c : cases)
        status = std::max(status, run_case(given, c, ++number, given.report ? nullptr : &writer, out, err));
    if (!given.report) finish_results(writer);
    // A report for a queue is sent once it is whole, and only when every case made one; the
    // output is written whether the queue takes it or not.
    const int printed = given.print && status == 0
                            ? print_report_for_command(CommandName, *given.print, to_file.str(), report_job_name(given), err)
                            : 0;
    if (given.print && given.output.empty()) standard_out << to_file.str();
    if (!given.output.empty()) {
        // A single case that failed has nothing to write.
        if (cases.size() == 1 && status != 0) return status;
        return std::max({status, printed, write_output_file(given.output, to_file.str(), err)});
    }
    standard_out.flush();
    if (!standard_out) {
        err << CommandName << ": the output could not be written\n";
        return 1;
    }
    return std::max(status, printed);
}

}  // namespace

int run_tavlor_calc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const SharedRecords kept;
    Given given;
    CLI::App app{"The calculations of the TAVLOR pipe-flow suite from the command line: the reports its "
                 "programs print, or their values as text, CSV or JSON. Units are US customary, as in "
                 "the suite; tavlor-calc(1) tells more.",
                 std::string(CommandName)};
    app.set_version_flag("--version", std::string(CommandName) + " " + VersionText);
    app.require_subcommand(1);
    for (const Calculation& calculation : calculations()) add_subcommand(app, calculation, given);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e, out, err);
        err << CommandName << ": " << e.what() << "\n" << CommandName << " --help tells the options\n";
        return 2;
    }
    try {
        return run_given(given, out, err);
    } catch (const UsageError& e) {
        err << CommandName << ": " << given.calculation->name << ": " << e.message << "\n";
        return 2;
    }
}

}  // namespace tavlor
