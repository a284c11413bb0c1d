// tavlor-calc's JSON against the same document put together plainly, text by text: keys,
// strings, notes and errors with quotes, backslashes, control bytes, UTF-8 and bytes that are
// not UTF-8, the keys a writer keeps from case to case formed afresh when the names change.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/output_sink.h"
#include "calc/results.h"

using namespace tavlor;

namespace {

// A text and what JSON writes between its quotes: quotes, backslashes and control bytes
// escaped, DEL and well-formed UTF-8 as they are, every byte that is not UTF-8 as U+FFFD.
struct Text {
    std::string raw, json;
};

const std::string Replacement = "\xEF\xBF\xBD";

const std::vector<Text>& awkward_texts() {
    static const std::vector<Text> texts{
        {"flow_lb_per_h", "flow_lb_per_h"},
        {"", ""},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"C:\\spec\\", "C:\\\\spec\\\\"},
        {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
        {std::string("a\0b", 3), "a\\u0000b"},
        {"\x01\x1b[2J\x1f\x7f", "\\u0001\\u001b[2J\\u001f\x7f"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA5", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x94\xA5"},
        {"\xFF" "x\x80", Replacement + "x" + Replacement},
        {"\xC0\xAF", Replacement + Replacement},                          // an overlong slash
        {"\xED\xA0\x80", Replacement + Replacement + Replacement},        // a surrogate
        {"\xF4\x90\x80\x80", Replacement + Replacement + Replacement + Replacement},  // past U+10FFFF
        {"cut \xE2\x82", "cut " + Replacement + Replacement},             // a sequence cut short
    };
    return texts;
}

const Text& text(std::size_t k) { return awkward_texts()[k % awkward_texts().size()]; }

std::string quoted(const Text& t) { return '"' + t.json + '"'; }

// A value of every kind, with the JSON it is written as.
struct Value {
    ResultValue value;
    std::string json;
};

Value value(std::size_t k) {
    switch (k % 5) {
        case 0: return {text(k).raw, quoted(text(k))};
        case 1: return {true, "true"};
        case 2: return {std::monostate{}, "null"};
        case 3: return {2.5f, "2.5"};
        default: return {500000.0, "500000.0"};
    }
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string all;
    for (std::size_t k = 0; k < parts.size(); ++k) all += (k ? between : "") + parts[k];
    return all;
}

// A case named by awkward texts: text(i) names a value for each i of `names`, text(i + 3) a
// row column, text(2 i) is a note; and the JSON of it written plainly.
struct Case {
    CaseOutcome outcome;
    std::string json;
};

Case awkward_case(int number, const std::vector<std::size_t>& names, bool rows = true) {
    Case c;
    c.outcome.number = number;
    CaseResult& r = c.outcome.result;
    std::vector<std::string> values, lines, notes;
    for (std::size_t i : names) {
        const Value v = value(i + 1);
        r.values.push_back({text(i).raw, v.value});
        values.push_back(quoted(text(i)) + ":" + v.json);
        r.notes.push_back(text(2 * i).raw);
        notes.push_back(quoted(text(2 * i)));
        if (rows) r.columns.push_back(text(i + 3).raw);
    }
    for (std::size_t line = 0; rows && line < 3; ++line) {
        std::vector<ResultValue> row;
        std::vector<std::string> cells;
        for (std::size_t i : names) {
            const Value v = value(i + line);
            row.push_back(v.value);
            cells.push_back(quoted(text(i + 3)) + ":" + v.json);
        }
        r.rows.push_back(row);
        lines.push_back('{' + joined(cells, ",") + '}');
    }
    c.json = "{\"case\":" + std::to_string(number) + ",\"values\":{" + joined(values, ",") + "}" +
             (rows ? ",\"rows\":[" + joined(lines, ",") + "]" : "") + ",\"notes\":[" + joined(notes, ",") + "]}";
    return c;
}

// The names from..to - 1.
std::vector<std::size_t> range(std::size_t from, std::size_t to) {
    std::vector<std::size_t> names;
    for (std::size_t i = from; i < to; ++i) names.push_back(i);
    return names;
}

Case failed_case(int number, const Text& message) {
    Case c;
    c.outcome.number = number;
    c.outcome.error = message.raw;
    c.outcome.status = 1;
    c.json = "{\"case\":" + std::to_string(number) + ",\"error\":" + quoted(message) + "}";
    return c;
}

TEST(CalcJson, EveryTextEscapedAsWrittenPlainly) {
    const std::size_t all = awkward_texts().size();
    const Text calculation{"steam \"table\"\n", "steam \\\"table\\\"\\n"};
    std::vector<std::size_t> last_differs = range(0, all - 1);
    last_differs.push_back(0);
    // The same names again, a failure between; fewer names; as many, each one other; the same
    // but the last; a case without rows; the first names once more.
    const std::vector<Case> cases{awkward_case(1, range(0, all)), awkward_case(2, range(0, all)),
                                  failed_case(3, text(6)),         awkward_case(4, range(3, 7)),
                                  awkward_case(5, range(1, all + 1)), awkward_case(6, last_differs),
                                  awkward_case(7, range(5, 11), false), awkward_case(8, range(0, all))};
    std::ostringstream stream;
    OutputSink sink(stream);
    ResultWriter writer{sink, OutputFormat::Json, calculation.raw, true, 0, {}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        write_outcome(writer, c.outcome);
        expected.push_back(c.json);
    }
    finish_results(writer);
    sink.flush();
    EXPECT_EQ(stream.str(),
              "{\"calculation\": " + quoted(calculation) + ", \"cases\": [\n" + joined(expected, ",\n") + "\n]}\n");
}

}  // namespace
