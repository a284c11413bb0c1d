// tavlor-calc's results: the named, unit-bearing values of a case and the rows of its table,
// and their writers as a readable text, as CSV (RFC 4180) and as JSON.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/output_sink.h"
#include "rules/quantity.h"

namespace tavlor {

// A value of a result; nothing for one that does not apply to the case (the minimum end
// pressure of a pre-sized line). Numbers keep their precision: single or double.
using ResultValue = std::variant<std::monostate, float, double, bool, std::string>;

// A value, and the quantity it is a value of, whose unit it is in (none: a value under a name
// of its own, in no other unit).
struct NamedValue {
    std::string name;  // with its unit, as flow_lb_per_h
    ResultValue value;
    const Quantity* quantity = nullptr;
};

// A column of a case's rows: its name, and the quantity its values are of (none: a column of a
// name of its own).
struct ResultColumn {
    std::string name;
    const Quantity* quantity = nullptr;

    ResultColumn(std::string text) : name(std::move(text)) {}
    ResultColumn(const char* text) : name(text) {}
    ResultColumn(const Quantity& of) : name(column_name(of)), quantity(&of) {}
    friend bool operator==(const ResultColumn& column, std::string_view text) { return column.name == text; }
};

// A warning of a case, told on standard error as well as noted: after the first few of one
// kind in a run, the rest are counted in one line that names the output column showing each.
struct CaseWarning {
    std::string text;
    std::string_view kind;  // what the count counts, as "states below saturation"
    std::string column;     // the value that shows each, as "saturation_temperature_f"
};

// What one case gives. Every case of a calculation has the same value names and columns.
struct CaseResult {
    std::vector<NamedValue> values;
    std::vector<ResultColumn> columns;
    std::vector<std::vector<ResultValue>> rows;
    std::vector<std::string> notes;  // what goes with the values, the warnings' texts among them
    std::vector<CaseWarning> warnings;
};

// A case's outcome: its result, or the message and exit status of its failure.
struct CaseOutcome {
    int number = 1;  // from 1, in the order given
    CaseResult result;
    std::string error;
    int status = 0;
};

enum class OutputFormat { Text, Csv, Json };

// JSON keys escaped once and kept for as long as the cases keep the same names (every case of
// a calculation does): each the quoted name and its colon, a comma before all but the first.
struct JsonKeys {
    std::vector<std::string> names, keys;
};

// The texts a writer forms once and writes again: the CSV fields a case repeats on each of its
// lines, the JSON keys of the values and of the row columns.
struct WriterTexts {
    std::string case_fields;
    JsonKeys value_keys, column_keys;
};

// Writes outcomes as they come into the sink's buffer, handing it on as it fills: CSV puts a
// header before the first result (the case number, the values, then the row columns, one line
// per row; a table without rows has one line, its row fields empty); JSON is one object with
// the calculation's name and the array of its cases. Text, a block per case laid out in
// `width` columns, is calc/text_table.h's. CSV and JSON write a number alike: the fewest digits
// that read back as the value in its own precision, in full from 1e-4 up (never a whole
// number with an exponent), JSON with ".0" on a whole one.
struct ResultWriter {
    OutputSink& out;
    OutputFormat format;
    std::string calculation;
    bool several_cases = false;
    std::size_t written = 0;
    WriterTexts texts;
    std::size_t width = 80;              // the text's columns
    std::vector<std::string> columns{};  // the table columns the text shows; empty: all that fit
};
void write_outcome(ResultWriter& writer, const CaseOutcome& outcome);

// The same in two steps, for a case formed on a thread of its own: form_case appends the bytes
// of the case alone, in CSV (nothing for a failure) or JSON, with scratch texts of that
// thread's own; write_formed writes what goes before them in the output (CSV's header before
// the first result, JSON's opening and the commas between cases) and then them.
void form_case(std::string& out, WriterTexts& texts, OutputFormat format, const CaseOutcome& outcome);
void write_formed(ResultWriter& writer, const CaseOutcome& outcome, std::string_view bytes);

// The result in a system's units: every value and column of a quantity in the unit the system
// writes it in, under that unit's name. A single value is converted in long double and rounded
// once to single, a double to double; a value of a name of its own, a text, a flag and nothing
// stay as they are.
void express_in(CaseResult& result, UnitSystem system);

// Whether every number of the result is a number: the calculations raise their faults, and
// this keeps a value that slipped past them out of the output.
bool all_finite(const CaseResult& result);
void finish_results(ResultWriter& writer);

// A field as RFC 4180 has it: in double quotes, with its quotes doubled, when it holds a
// comma, a quote or a line end.
std::string csv_field(std::string_view text);
void put_csv_field(std::string& out, std::string_view text);

// The records of a CSV text: fields split at commas, records at CR LF or LF; a quoted field
// may hold commas, line ends and doubled quotes. Raises UsageError for a quote left open, or
// text between a closing quote and the next separator.
std::vector<std::vector<std::string>> parse_csv(std::string_view text);

}  // namespace tavlor
