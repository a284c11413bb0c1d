// The command line of tavlor-calc, its cases and its outputs.
#include "calc/command.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <sstream>

#include "calc/calculation_list.h"
#include "calc/case_pool.h"
#include "calc/calculations.h"
#include "calc/chart_output.h"
#include "calc/command_line.h"
#include "calc/option_lists.h"
#include "calc/output_sink.h"
#include "calc/pipe_inputs.h"
#include "calc/progress.h"
#include "calc/run_messages.h"
#include "calc/text_table.h"
#include "console/csv_reader.h"
#include "console/memory_printer.h"
#include "console/output_file.h"
#include "console/print_queue.h"
#include "console/repeat.h"
#include "console/shown_text.h"
#include "engineering/pipe_tables.h"
#include "engineering/spec_file.h"
#include "kit/job_header.h"
#include "kit/program.h"
#include "kit/run.h"
#include "programs/run_inputs.h"
#include "rules/fields.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// A command starts from the suite's start state and leaves it so, for the next command run
// in the same process.
struct FromStartState {
    FromStartState() { reset_process_state(); }
    ~FromStartState() {
        use_memory_printer();
        reset_process_state();
    }
};

// The cases file as messages name it.
std::string cases_words(const CommandLine& given) {
    return given.cases == "-" ? "standard input" : "\"" + given.cases + "\"";
}

// One case: the command line's options, with the cells of a cases file's record over them.
struct Case {
    CaseInputs inputs;
    std::string where;  // "case 3 (line 4)" for a case from the file
};

// The cases of a cases file, read one record ahead of the case that runs, so that a run
// knows whether it has more than one case while its first is written. Records of blanks
// alone are passed over.
class CasesFile {
public:
    CasesFile(const CommandLine& given, CaseInputs base)
        : reader_(given.cases, "cases"), calculation_(given.calculation->name), base_(std::move(base)) {
        const std::vector<CalcOption>& options = given.calculation->options;
        std::vector<std::string> header;
        if (read(header)) {
            for (const std::string& cell : header) {
                std::string name = trimmed(cell);
                if (name.starts_with("--")) name.erase(0, 2);
                if (name == CalculationColumn) calculation_column_ = names_.size();
                else if (std::none_of(options.begin(), options.end(), [&](const CalcOption& o) { return o.name == name; }))
                    throw UsageError{"--cases: the column \"" + cell + "\" is not an option of " +
                                     std::string(given.calculation->name)};
                if (std::find(names_.begin(), names_.end(), name) != names_.end())
                    throw UsageError{"--cases: the header names the column \"" + name + "\" twice"};
                names_.push_back(name);
            }
            ahead_ = read(record_);
        }
        if (!ahead_) throw UsageError{"--cases: " + cases_words(given) + " has no case below its header"};
    }

    // The next case; false after the last.
    bool next(Case& c) {
        if (!ahead_) return false;
        ++count_;
        c.where = "case " + std::to_string(count_) + " (line " + std::to_string(record_line_) + ")";
        if (record_.size() != names_.size())
            throw UsageError{"--cases: " + c.where + " has " + std::to_string(record_.size()) +
                             " fields; the header names " + std::to_string(names_.size())};
        c.inputs = base_;
        // The cells take the place of the command line's options, but for a run's inputs (a
        // file that names its calculation), which the command line's options change.
        const bool revised = calculation_column_ != std::string::npos;
        for (std::size_t k = 0; k < names_.size(); ++k) {
            if (k == calculation_column_) check_calculation(c, trimmed(record_[k]));
            else if (!trimmed(record_[k]).empty() && !(revised && base_.contains(names_[k])))
                c.inputs[names_[k]] = std::move(record_[k]);
        }
        ahead_ = read(record_);
        return true;
    }
    bool more() const { return ahead_; }
    // The cases of the whole file, when it can be counted.
    std::optional<std::size_t> cases() const {
        const std::optional<std::size_t> records = reader_.count_records();
        if (!records || *records == 0) return std::nullopt;
        return *records - 1;
    }

private:
    bool read(std::vector<std::string>& record) {
        while (reader_.next(record))
            if (record.size() != 1 || !trimmed(record[0]).empty()) {
                record_line_ = reader_.line();
                return true;
            }
        return false;
    }

    // A case that names its calculation (an inputs file kept beside a report) is a case of it.
    void check_calculation(const Case& c, const std::string& named) const {
        if (!named.empty() && named != calculation_)
            throw UsageError{"--cases: " + c.where + " is a case of " + named + ", not of " + calculation_};
    }

    CsvReader reader_;
    std::string calculation_;
    std::size_t calculation_column_ = std::string::npos;  // the column "calculation", if any
    CaseInputs base_;
    std::vector<std::string> names_, record_;
    bool ahead_ = false;
    int count_ = 0;
    std::size_t record_line_ = 0;  // the line the record ahead begins on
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

// Where the results go, and what the terminals they may reach are.
struct RunPlace {
    const CommandLine& given;
    const CommandOutputs& outputs;
    std::ostream& err;
    ChartOutput* chart = nullptr;  // takes each case's chart for --chart
};

OutputFormat format_of(const CommandLine& given) {
    return given.csv ? OutputFormat::Csv : given.json ? OutputFormat::Json : OutputFormat::Text;
}

// A case of the run in its slot of the pool: what it is, where it stands in the cases, and
// what its worker made of it.
struct CaseSlot {
    Case c;
    int number = 0;
    bool more = false;  // a record of the cases file follows it
    CaseOutcome outcome;
    std::string bytes;  // its output formed on its thread: its report, CSV or JSON (none for text)
    std::optional<ChartPage> chart;  // its report's chart, for --chart
};

// Works a case on its thread: its outcome, and unless it is text its output. A failure of the
// case is its outcome; one that stops the run is raised.
void work_case(const CommandLine& given, OutputFormat format, const ChartOutput& chart, CaseSlot& s,
               WriterTexts& texts) {
    s.outcome = {};
    s.outcome.number = s.number;
    s.bytes.clear();
    s.chart.reset();
    CaseOutcome& outcome = s.outcome;
    try {
        if (given.report) {
            s.bytes = given.calculation->report(s.c.inputs);
            if (chart.wanted()) s.chart = chart.printed_chart();
            return;
        }
        outcome.result = given.calculation->run(s.c.inputs);
        if (!all_finite(outcome.result)) throw RunTimeError{Overflow};
        express_in(outcome.result, unit_system(s.c.inputs));
        if (chart.wanted()) s.chart = chart.chart_of(s.c.inputs);
    } catch (const UsageError& e) {
        outcome.error = shown_text(e.message), outcome.status = 2;
    } catch (const CalcFailure& e) {
        outcome.error = shown_text(e.message), outcome.status = 1;
    } catch (const RunTimeError& e) {
        outcome.error = "the calculation cannot handle these values: " + fault_text(e.code) + " (error " +
                        std::to_string(e.code) + ")";
        outcome.status = 1;
    }
    if (format != OutputFormat::Text) form_case(s.bytes, texts, format, outcome);
}

// Writes a worked case, in its turn, with its messages; the status of its failure, 0 when it
// has none.
int write_case(const CommandLine& given, CaseSlot& s, ResultWriter& writer, RunMessages& messages,
               ChartOutput& chart) {
    const CaseOutcome& outcome = s.outcome;
    if (s.chart) chart.add(*s.chart);
    if (given.report && outcome.status == 0) {
        writer.out.put(s.bytes);
        writer.out.flush_if_full();
        return 0;
    }
    if (outcome.status != 0) messages.tell(s.c.where, outcome.error);
    for (const CaseWarning& warning : outcome.result.warnings) messages.warning(s.c.where, warning);
    if (writer.format != OutputFormat::Text) {
        write_formed(writer, outcome, s.bytes);
        return outcome.status;
    }
    // The columns asked for are known to be the table's once a case has made one.
    if (writer.written == 0 && outcome.status == 0)
        check_columns(writer.columns, outcome.result.columns, given.calculation->name);
    writer.several_cases = writer.several_cases || s.more;
    write_text_case(writer, outcome);
    return outcome.status;
}

// What a run did: its status, and how many cases it ran.
struct RunTally {
    int status = 0, cases = 0;
};

// The threads a run works its cases on: --jobs, or the cores it may use; one for a single case,
// and for a report to a queue, whose PDF keeps the charts in the order its reports end.
std::size_t run_threads(const CommandLine& given) {
    if (given.cases.empty() || given.print) return 1;
    return given.jobs != 0 ? given.jobs : usable_cores();
}

// The cases in flight on so many threads: on one, each case is run and written as it is read;
// on several, enough for each that a thread seldom waits for the cases before its own to be
// written and the writing seldom waits for a thread, and at most so many in all, whatever the
// threads, which keeps the memory of a run small (a case of steam-table's CSV is some 15 kB).
std::size_t cases_in_flight(std::size_t threads) {
    constexpr std::size_t CasesPerThread = 64, MostCasesInFlight = 1024;
    return threads == 1 ? 1 : std::min(threads * CasesPerThread, MostCasesInFlight);
}

// Runs every case into the sink, each written in the order of the cases as soon as it and
// those before it are done; stops at the first write that fails, and at a record of the cases
// file that is not one (UsageError), once the cases before it are written. A run of a cases
// file shows its progress on a terminal's standard error.
RunTally run_cases(const RunPlace& place, OutputSink& sink) {
    const CommandLine& given = place.given;
    // Every case is given the run's units, which its output's columns are named in.
    CaseInputs base = given.inputs;
    if (given.units) base[std::string(UnitsOption)] = *given.units;
    unit_system(base);  // refused before the first case
    std::optional<CasesFile> file;
    if (!given.cases.empty()) file.emplace(given, base);
    Progress progress(place.err, file && place.outputs.err_terminal && !given.quiet, place.outputs.err_columns,
                      [&file] { return file->cases(); });
    RunMessages messages(place.err, given.calculation->name, progress, given.quiet);
    const bool to_terminal = given.output.empty() && place.outputs.out_terminal;
    if (to_terminal) sink.before_each_flush([&progress] { progress.clear(); });
    const struct Unhook {
        OutputSink& sink;
        ~Unhook() { sink.before_each_flush({}); }
    } unhook{sink};
    ResultWriter writer{sink, format_of(given), std::string(given.calculation->name), false, 0, {}};
    writer.width = to_terminal && place.outputs.out_columns > 0 ? place.outputs.out_columns : PlainTextWidth;
    writer.columns = given.columns;
    use_memory_printer();  // the reports' printer preparation draws on a screen no one sees
    start_pipe_files(given.output);
    const std::size_t threads = run_threads(given);
    std::vector<CaseSlot> slots;
    std::vector<WriterTexts> texts(threads);
    CasePool pool(threads, cases_in_flight(threads), [&](std::size_t slot, std::size_t worker) {
        work_case(given, writer.format, *place.chart, slots[slot], texts[worker]);
    });
    slots.resize(pool.window());
    // The next case into its slot; false after the last. What stops the reading is raised once
    // the cases before it are written.
    int read = 0;
    std::exception_ptr unread;
    const auto read_case = [&](CaseSlot& s) {
        try {
            if (file ? !file->next(s.c) : read > 0) return false;
            if (!file) s.c.inputs = base;
        } catch (...) {
            unread = std::current_exception();
            return false;
        }
        s.number = ++read;
        s.more = file && file->more();
        return true;
    };
    RunTally tally;
    try {
        for (bool reading = true; !sink.failed();) {
            while (reading && !pool.full() && (reading = read_case(slots[pool.next_slot()]))) pool.give();
            if (pool.empty()) break;
            ++tally.cases;
            const int status = write_case(given, slots[pool.oldest()], writer, messages, *place.chart);
            tally.status = std::max(tally.status, status);
            pool.release();
            progress.case_done();
        }
        if (unread && !sink.failed()) std::rethrow_exception(unread);
    } catch (const UsageError&) {
        sink.flush();  // the cases before the record that is not one are given
        messages.finish();
        throw;
    }
    if (!given.report) finish_results(writer);
    sink.flush();
    messages.finish();
    return tally;
}

int output_failure(const std::string& what, const std::string& reason, std::ostream& err) {
    tell(err, std::string(CommandName) + ": " + what + ": " + reason);
    return 1;
}

// The job a report goes to the queue as: named after its output file, or after the calculation.
std::string report_job_name(const CommandLine& given) {
    if (given.output.empty()) return std::string(CommandName) + "-" + std::string(given.calculation->name);
    return std::filesystem::path(given.output).stem().string();
}

// The queue --print names, when it names one: its folder is made before the report is
// written, so that a copy can be kept as it is, when the output cannot be read back.
void prepare_print(const CommandLine& given, std::optional<ReportForQueue>& print, OutputSink& sink, bool keep_copy) {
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

// The results to standard output; a report for a queue from a terminal goes to the queue
// alone, its printer's bytes kept off the terminal.
int run_to_stream(const RunPlace& place, std::ostream& out) {
    const bool queue_alone = place.given.report && place.outputs.out_terminal;
    std::optional<OutputSink> sink;
    if (queue_alone) sink.emplace();
    else sink.emplace(out);
    std::optional<ReportForQueue> print;
    prepare_print(place.given, print, *sink, true);
    const RunTally tally = run_cases(place, *sink);
    if (sink->failed()) return output_failure("the output could not be written", sink->failure(), place.err);
    return std::max(tally.status, print_when_whole(print, tally, "", place.err));
}

// The results to the --output file, which is replaced only by a complete output: a run that
// stops for bad usage, fails to write, or has a single case that failed leaves it as it was.
// A report for a queue is read back from the finished file, or from a copy when the output
// is a device or FIFO.
int run_to_file(const RunPlace& place) {
    const CommandLine& given = place.given;
    OutputFile file;
    if (const std::string reason = file.open(given.output); !reason.empty())
        return output_failure("--output", reason, place.err);
    OutputSink sink(file);
    std::optional<ReportForQueue> print;
    prepare_print(given, print, sink, file.direct());
    const RunTally tally = run_cases(place, sink);
    if (sink.failed())
        return output_failure("--output", "cannot write " + given.output + ": " + sink.failure(), place.err);
    if (tally.cases == 1 && tally.status != 0) return tally.status;
    if (const std::string reason = file.commit(); !reason.empty()) return output_failure("--output", reason, place.err);
    return std::max(tally.status, print_when_whole(print, tally, given.output, place.err));
}

int run_given(const RunPlace& place, std::ostream& out) {
    const CommandLine& given = place.given;
    if (given.cases == "-") refuse_output_over(given.output, "/dev/stdin", "--cases - (standard input)");
    else refuse_output_over(given.output, given.cases, "--cases \"" + given.cases + "\"");
    if (given.report && given.output.empty() && place.outputs.out_terminal && !given.print)
        throw UsageError{"--report writes the printer's bytes, which a terminal takes for commands: give --output "
                         "FILE, send it through a pipe (| tavlor-pdf - report.pdf), or give --print QUEUE"};
    ChartOutput chart(*given.calculation, given.chart, given.output, given.cases);
    const RunPlace charted{given, place.outputs, place.err, &chart};
    const int status = given.output.empty() ? run_to_stream(charted, out) : run_to_file(charted);
    const std::string reason = chart.write();
    return reason.empty() ? status : std::max(status, output_failure("--chart", reason, place.err));
}

// The page or script the build fills in with the option lists, from `source`.
int fill_in(const CommandLine& line, std::ostream& out, std::ostream& err) {
    std::ifstream in(line.source, std::ios::binary);
    std::ostringstream read;
    if (!in || !(read << in.rdbuf())) return output_failure(line.source, "cannot be read", err);
    const std::string text = read.str();
    try {
        out << (line.asks == CommandLine::Asks::Manual ? filled_manual(text, calculations())
                                                       : filled_completion(text, calculations()));
    } catch (const UsageError& e) {
        return output_failure(line.source, e.message, err);
    }
    return 0;
}

}  // namespace

int run_tavlor_calc(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    const CommandOutputs& outputs) {
    const FromStartState start_state;
    CommandLine given;
    try {
        given = read_command_line(arguments, calculations());
    } catch (const CommandLineError& e) {
        tell(err, std::string(CommandName) + ": " +
                      (e.calculation ? std::string(e.calculation->name) + ": " : "") + e.message);
        err << try_help(e.calculation) << "\n";
        return 2;
    }
    switch (given.asks) {
        case CommandLine::Asks::Help:
            out << (given.calculation ? calculation_help(*given.calculation) : command_help(calculations()));
            return 0;
        case CommandLine::Asks::Version: out << CommandName << " " << SuiteVersion << "\n"; return 0;
        case CommandLine::Asks::Manual:
        case CommandLine::Asks::Completion: return fill_in(given, out, err);
        case CommandLine::Asks::Run: break;
    }
    const std::string prefix = std::string(CommandName) + ": " + std::string(given.calculation->name) + ": ";
    const auto usage = [&](const std::string& message) {
        tell(err, prefix + message);
        err << try_help(given.calculation) << "\n";
        return 2;
    };
    // A usage error of the run points to the help; a case's refused value says what it takes.
    try {
        return run_given({given, outputs, err}, out);
    } catch (const UsageError& e) {
        return usage(e.message);
    } catch (const RunRefused& e) {
        return usage(e.message);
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
