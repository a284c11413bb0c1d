// Writing results as text, CSV and JSON, and reading CSV.
#include "calc/results.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/inputs.h"
#include "console/csv_reader.h"
#include "console/shown_text.h"

namespace tavlor {
namespace {

// The longest number text: a double near its largest, 309 digits written out, and its sign.
constexpr std::size_t LongestNumber = 320;

// A number in the one form CSV and JSON share: the fewest digits that read back as the same
// value in its own precision, written out in full from 1e-4 up (a whole number never with an
// exponent: 500000, -7380210300000), with an exponent only below that (1e-05, 1.5e-07). The
// text's length.
template <class Number>
std::size_t number_text(char (&out)[LongestNumber], Number value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (ec != std::errc()) return 0;
    std::size_t size = 0;
    const auto put = [&](const char* from, std::size_t count) {
        std::copy(from, from + count, out + size);
        size += count;
    };
    const auto zeros = [&](std::size_t count) {
        std::fill(out + size, out + size + count, '0');
        size += count;
    };
    const char* c = text;
    if (*c == '-') put(c++, 1);
    char digits[32];
    int k = 0;
    for (; *c != 'e'; ++c)
        if (*c != '.') digits[k++] = *c;
    int exponent = 0;
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, exponent);
    const int n = exponent + 1;  // the value is 0.DIGITS times 10 to the n
    const auto count = [](int places) { return static_cast<std::size_t>(places); };
    if (k <= n) {
        put(digits, count(k));
        zeros(count(n - k));
    } else if (0 < n) {
        put(digits, count(n));
        put(".", 1);
        put(digits + n, count(k - n));
    } else if (-4 < n) {
        put("0.", 2);
        zeros(count(-n));
        put(digits, count(k));
    } else {
        put(digits, 1);
        if (k > 1) put(".", 1), put(digits + 1, count(k - 1));
        char shown[16];
        const int length = std::snprintf(shown, sizeof shown, "e-%02d", -exponent);
        put(shown, count(length));
    }
    return size;
}

// The texts of the numbers written last, by their bits. A segment's start values are the
// previous segment's end values, and row numbers, positions and sizes repeat from case to
// case: a text looked up costs a fraction of one formed again. A text too long for an entry
// is formed each time. Whether the text is a whole number (neither point nor exponent) is
// kept with it, for JSON's ".0".
template <class Number, class Bits>
class NumberTexts {
public:
    // Appends the value's text; true when it is a whole number.
    bool put(std::string& out, Number value) {
        const Bits bits = std::bit_cast<Bits>(value);
        Entry& entry = entries_[static_cast<std::size_t>((static_cast<std::uint64_t>(bits) * 0x9E3779B97F4A7C15ull) >> 56)];
        if (entry.used && entry.bits == bits) {
            out.append(entry.text, entry.size);
            return entry.whole;
        }
        char text[LongestNumber];
        const std::size_t size = number_text(text, value);
        out.append(text, size);
        const bool whole = std::find_if(text, text + size, [](char c) { return c == '.' || c == 'e'; }) == text + size;
        entry.used = size <= sizeof entry.text;
        if (!entry.used) return whole;
        entry.bits = bits;
        entry.size = static_cast<std::uint8_t>(size);
        entry.whole = whole;
        std::copy(text, text + size, entry.text);
        return whole;
    }

private:
    struct Entry {
        Bits bits{};
        std::uint8_t size = 0;
        bool used = false;
        bool whole = false;
        char text[32];
    };
    std::array<Entry, 256> entries_{};
};

// A cache of each thread's own: the cases of a run are written on several.
thread_local NumberTexts<float, std::uint32_t> FloatTexts;
thread_local NumberTexts<double, std::uint64_t> DoubleTexts;

bool put_number(std::string& out, float value) { return FloatTexts.put(out, value); }
bool put_number(std::string& out, double value) { return DoubleTexts.put(out, value); }

void put_case_number(std::string& out, int number) {
    char text[16];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, number);
    if (ec == std::errc()) out.append(text, static_cast<std::size_t>(end - text));
}

// A number as JSON has it in the suite's files: the form CSV writes, with a point and a
// decimal on a whole number (2.0, 500000.0), so that it reads as the real it is.
template <class Number>
void put_json_number(std::string& out, Number value) {
    if (put_number(out, value)) out += ".0";
}

// A byte JSON takes as it stands: printable ASCII (and DEL) but the quote and the backslash.
bool plain_json_byte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

// A JSON string: quotes, backslashes and control bytes escaped, UTF-8 kept as it is, and any
// byte that is not UTF-8 replaced by U+FFFD. Runs of plain bytes are appended whole.
void put_json_string(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t k = 0; k < text.size(); ++k) {
        std::size_t plain = k;
        while (plain < text.size() && plain_json_byte(text[plain])) ++plain;
        out.append(text.data() + k, plain - k);
        if (plain == text.size()) break;
        k = plain;
        const auto c = static_cast<unsigned char>(text[k]);
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\b': out += "\\b"; continue;
            case '\f': out += "\\f"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            const std::size_t length = utf8_length(text, k);
            if (length == 0) out += "\xEF\xBF\xBD";
            else out.append(text.substr(k, length)), k += length - 1;
        }
    }
    out += '"';
}

void put_data(std::string& out, const ResultValue& value) {
    if (const float* v = std::get_if<float>(&value)) put_number(out, *v);
    else if (const double* v = std::get_if<double>(&value)) put_number(out, *v);
    else if (const bool* v = std::get_if<bool>(&value)) out += *v ? "true" : "false";
    else if (const std::string* v = std::get_if<std::string>(&value)) put_csv_field(out, *v);
}

void put_json(std::string& out, const ResultValue& value) {
    if (const float* v = std::get_if<float>(&value)) put_json_number(out, *v);
    else if (const double* v = std::get_if<double>(&value)) put_json_number(out, *v);
    else if (const bool* v = std::get_if<bool>(&value)) out += *v ? "true" : "false";
    else if (const std::string* v = std::get_if<std::string>(&value)) put_json_string(out, *v);
    else out += "null";
}

// The keys of the names name(0) to name(count - 1), formed again only when the names are not
// those they were formed for.
template <class Name>
const std::vector<std::string>& json_keys(JsonKeys& keys, std::size_t count, Name name) {
    bool same = keys.names.size() == count;
    for (std::size_t k = 0; same && k < count; ++k) same = keys.names[k] == name(k);
    if (same) return keys.keys;
    keys.names.clear();
    keys.keys.clear();
    for (std::size_t k = 0; k < count; ++k) {
        std::string key = k ? "," : "";
        put_json_string(key, name(k));
        keys.names.push_back(name(k));
        keys.keys.push_back(key + ':');
    }
    return keys.keys;
}

bool finite(const ResultValue& value) {
    if (const float* v = std::get_if<float>(&value)) return std::isfinite(*v);
    if (const double* v = std::get_if<double>(&value)) return std::isfinite(*v);
    return true;
}

void put_csv_header(std::string& out, const CaseResult& r) {
    out += "case";
    for (const NamedValue& v : r.values) out += ',', put_csv_field(out, v.name);
    for (const ResultColumn& c : r.columns) out += ',', put_csv_field(out, c.name);
    out += "\r\n";
}

// The case's lines: its number and values, formed once and repeated on each of them, and a
// row's fields after them.
void form_csv(std::string& out, WriterTexts& texts, const CaseOutcome& o) {
    if (!o.error.empty()) return;
    const CaseResult& r = o.result;
    std::string& fields = texts.case_fields;
    fields.clear();
    put_case_number(fields, o.number);
    for (const NamedValue& v : r.values) fields += ',', put_data(fields, v.value);
    if (r.rows.empty()) {
        // Every line has the header's fields: a table without rows leaves its row fields empty.
        out.append(fields).append(r.columns.size(), ',').append("\r\n");
    }
    for (const std::vector<ResultValue>& row : r.rows) {
        out += fields;
        for (const ResultValue& v : row) out += ',', put_data(out, v);
        out += "\r\n";
    }
}

void put_json_values(std::string& out, const std::vector<std::string>& keys, const std::vector<ResultValue>& row) {
    out += '{';
    for (std::size_t k = 0; k < row.size(); ++k) {
        out += keys[k];
        put_json(out, row[k]);
    }
    out += '}';
}

void form_json(std::string& out, WriterTexts& texts, const CaseOutcome& o) {
    out += "{\"case\":";
    put_case_number(out, o.number);
    if (!o.error.empty()) {
        out += ",\"error\":";
        put_json_string(out, o.error);
        out += '}';
        return;
    }
    const CaseResult& r = o.result;
    const auto& value_keys =
        json_keys(texts.value_keys, r.values.size(), [&](std::size_t k) -> const std::string& { return r.values[k].name; });
    out += ",\"values\":{";
    for (std::size_t k = 0; k < r.values.size(); ++k) {
        out += value_keys[k];
        put_json(out, r.values[k].value);
    }
    out += '}';
    if (!r.columns.empty()) {
        const auto& column_keys = json_keys(texts.column_keys, r.columns.size(),
                                            [&](std::size_t k) -> const std::string& { return r.columns[k].name; });
        out += ",\"rows\":[";
        for (std::size_t k = 0; k < r.rows.size(); ++k) {
            if (k) out += ',';
            put_json_values(out, column_keys, r.rows[k]);
        }
        out += ']';
    }
    out += ",\"notes\":[";
    for (std::size_t k = 0; k < r.notes.size(); ++k) {
        if (k) out += ',';
        put_json_string(out, r.notes[k]);
    }
    out += "]}";
}

void put_json_opening(std::string& out, std::string_view calculation) {
    out += "{\"calculation\": ";
    put_json_string(out, calculation);
    out += ", \"cases\": [";
}

// What goes before a case's own bytes: CSV's header before the first result, JSON's opening
// of the array before the first case and a comma after each case.
void put_lead(ResultWriter& w, const CaseOutcome& o) {
    std::string& out = w.out.buffer();
    if (w.format == OutputFormat::Csv) {
        if (w.written == 0 && o.error.empty()) put_csv_header(out, o.result);
    } else if (w.written == 0) {
        put_json_opening(out, w.calculation);
        out += '\n';
    } else {
        out += ",\n";
    }
}

// CSV counts the results written, JSON every case.
void count_written(ResultWriter& w, const CaseOutcome& o) {
    if (w.format == OutputFormat::Json || o.error.empty()) ++w.written;
}

// A value of a quantity in the unit `to`, in its own precision.
ResultValue converted_value(const ResultValue& value, const Unit& from, const Unit& to) {
    if (const float* v = std::get_if<float>(&value)) return static_cast<float>(converted(*v, from, to));
    if (const double* v = std::get_if<double>(&value)) return static_cast<double>(converted(*v, from, to));
    return value;
}

// Whether a quantity's values change in the system: its unit is written in another.
bool changes(const Quantity* quantity, UnitSystem system) {
    return quantity != nullptr && &unit_in(*quantity, system) != &quantity->unit;
}

}  // namespace

void express_in(CaseResult& result, UnitSystem system) {
    for (NamedValue& v : result.values)
        if (changes(v.quantity, system)) {
            v.value = converted_value(v.value, v.quantity->unit, unit_in(*v.quantity, system));
            v.name = column_name(*v.quantity, system);
        }
    for (std::size_t k = 0; k < result.columns.size(); ++k) {
        const Quantity* quantity = result.columns[k].quantity;
        if (!changes(quantity, system)) continue;
        const Unit& to = unit_in(*quantity, system);
        for (std::vector<ResultValue>& row : result.rows) row[k] = converted_value(row[k], quantity->unit, to);
        result.columns[k].name = column_name(*quantity, system);
    }
}

void form_case(std::string& out, WriterTexts& texts, OutputFormat format, const CaseOutcome& outcome) {
    if (format == OutputFormat::Csv) form_csv(out, texts, outcome);
    else form_json(out, texts, outcome);
}

void write_outcome(ResultWriter& writer, const CaseOutcome& outcome) {
    put_lead(writer, outcome);
    form_case(writer.out.buffer(), writer.texts, writer.format, outcome);
    writer.out.flush_if_full();
    count_written(writer, outcome);
}

void write_formed(ResultWriter& writer, const CaseOutcome& outcome, std::string_view bytes) {
    put_lead(writer, outcome);
    writer.out.put(bytes);
    writer.out.flush_if_full();
    count_written(writer, outcome);
}

bool all_finite(const CaseResult& result) {
    // Texts, truth values and values that do not apply pass as finite, and so does a result
    // without any values.
    for (const NamedValue& v : result.values)
        if (!finite(v.value)) return false;
    for (const auto& row : result.rows)
        for (const ResultValue& v : row)
            if (!finite(v)) return false;
    return true;
}

void finish_results(ResultWriter& writer) {
    if (writer.format != OutputFormat::Json) return;
    std::string& out = writer.out.buffer();
    if (writer.written == 0) put_json_opening(out, writer.calculation);
    out += "\n]}\n";
}

void put_csv_field(std::string& out, std::string_view text) {
    // A plain field is copied as it is. Otherwise it is wrapped and its quotes doubled, so that 6"
    // pipe becomes "6"" pipe".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string csv_field(std::string_view text) {
    std::string field;
    put_csv_field(field, text);
    return field;
}

std::vector<std::vector<std::string>> parse_csv(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    CsvReader reader(text);
    // Each record is moved into the list, and the emptied vector is handed back to the reader for
    // the next one.
    for (std::vector<std::string> record; reader.next(record);) records.push_back(std::move(record));
    return records;
}

}  // namespace tavlor
