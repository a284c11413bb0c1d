// Writing results as text, CSV and JSON, and reading CSV.
#include "calc/results.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "calc/inputs.h"

namespace tavlor {
namespace {

// The shortest text that reads back as the same number.
template <class Number>
std::string exact_text(Number value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

std::string data_text(const ResultValue& value) {
    struct {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(float v) const { return exact_text(v); }
        std::string operator()(double v) const { return exact_text(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
    } visit;
    return std::visit(visit, value);
}

// Seven significant digits, as the reports' free format carries.
std::string readable_text(const ResultValue& value) {
    const auto digits = [](double v) {
        char text[40];
        std::snprintf(text, sizeof text, "%.7g", v);
        return std::string(text);
    };
    if (const float* v = std::get_if<float>(&value)) return digits(*v);
    if (const double* v = std::get_if<double>(&value)) return digits(*v);
    if (const bool* v = std::get_if<bool>(&value)) return *v ? "yes" : "no";
    if (std::holds_alternative<std::monostate>(value)) return "-";
    return std::get<std::string>(value);
}

bool is_number(const ResultValue& value) {
    return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

bool finite(const ResultValue& value) {
    if (const float* v = std::get_if<float>(&value)) return std::isfinite(*v);
    if (const double* v = std::get_if<double>(&value)) return std::isfinite(*v);
    return true;
}

nlohmann::json json_value(const ResultValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    if (is_number(value)) return std::strtod(data_text(value).c_str(), nullptr);  // printed shortest again
    if (const bool* v = std::get_if<bool>(&value)) return *v;
    return std::get<std::string>(value);
}

void write_csv_line(std::ostream& out, const std::vector<std::string>& fields) {
    for (std::size_t k = 0; k < fields.size(); ++k) out << (k ? "," : "") << csv_field(fields[k]);
    out << "\r\n";
}

void write_csv(ResultWriter& w, const CaseOutcome& o) {
    if (!o.error.empty()) return;
    const CaseResult& r = o.result;
    if (w.written == 0) {
        std::vector<std::string> header{"case"};
        for (const NamedValue& v : r.values) header.push_back(v.name);
        header.insert(header.end(), r.columns.begin(), r.columns.end());
        write_csv_line(w.out, header);
    }
    std::vector<std::string> fields{std::to_string(o.number)};
    for (const NamedValue& v : r.values) fields.push_back(data_text(v.value));
    if (r.rows.empty()) write_csv_line(w.out, fields);
    for (const std::vector<ResultValue>& row : r.rows) {
        std::vector<std::string> line = fields;
        for (const ResultValue& v : row) line.push_back(data_text(v));
        write_csv_line(w.out, line);
    }
}

void write_json(ResultWriter& w, const CaseOutcome& o) {
    nlohmann::ordered_json item;
    item["case"] = o.number;
    if (!o.error.empty()) {
        item["error"] = o.error;
    } else {
        const CaseResult& r = o.result;
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const NamedValue& v : r.values) values[v.name] = json_value(v.value);
        item["values"] = values;
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const std::vector<ResultValue>& row : r.rows) {
            nlohmann::ordered_json line = nlohmann::ordered_json::object();
            for (std::size_t k = 0; k < row.size(); ++k) line[r.columns[k]] = json_value(row[k]);
            rows.push_back(line);
        }
        if (!r.columns.empty()) item["rows"] = rows;
        item["notes"] = r.notes;
    }
    if (w.written == 0)
        w.out << "{\"calculation\": " << nlohmann::json(w.calculation).dump() << ", \"cases\": [\n";
    else
        w.out << ",\n";
    w.out << item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void write_text(ResultWriter& w, const CaseOutcome& o) {
    if (!o.error.empty()) return;
    const CaseResult& r = o.result;
    if (w.written > 0) w.out << "\n";
    if (w.several_cases) w.out << "Case " << o.number << "\n";
    std::size_t name_width = 0;
    for (const NamedValue& v : r.values) name_width = std::max(name_width, v.name.size());
    for (const NamedValue& v : r.values)
        w.out << v.name << std::string(name_width - v.name.size() + 2, ' ') << readable_text(v.value) << "\n";
    for (const std::string& note : r.notes) w.out << "note: " << note << "\n";
    if (r.columns.empty()) return;
    std::vector<std::size_t> widths;
    for (const std::string& c : r.columns) widths.push_back(c.size());
    for (const auto& row : r.rows)
        for (std::size_t k = 0; k < row.size(); ++k) widths[k] = std::max(widths[k], readable_text(row[k]).size());
    const auto cell = [&](std::size_t k, const std::string& text, bool right) {
        const std::string pad(widths[k] - text.size(), ' ');
        return (k ? "  " : "") + (right ? pad + text : text + pad);
    };
    w.out << "\n";
    // Each heading stands over its column as the column's first value does.
    for (std::size_t k = 0; k < r.columns.size(); ++k)
        w.out << cell(k, r.columns[k], r.rows.empty() || is_number(r.rows.front()[k]));
    w.out << "\n";
    for (const auto& row : r.rows) {
        for (std::size_t k = 0; k < row.size(); ++k) w.out << cell(k, readable_text(row[k]), is_number(row[k]));
        w.out << "\n";
    }
}

}  // namespace

void write_outcome(ResultWriter& writer, const CaseOutcome& outcome) {
    switch (writer.format) {
        case OutputFormat::Text: write_text(writer, outcome); break;
        case OutputFormat::Csv: write_csv(writer, outcome); break;
        case OutputFormat::Json: write_json(writer, outcome); break;
    }
    if (writer.format == OutputFormat::Json || outcome.error.empty()) ++writer.written;
}

bool all_finite(const CaseResult& result) {
    for (const NamedValue& v : result.values)
        if (!finite(v.value)) return false;
    for (const auto& row : result.rows)
        for (const ResultValue& v : row)
            if (!finite(v)) return false;
    return true;
}

void finish_results(ResultWriter& writer) {
    if (writer.format != OutputFormat::Json) return;
    if (writer.written == 0)
        writer.out << "{\"calculation\": " << nlohmann::json(writer.calculation).dump() << ", \"cases\": [";
    writer.out << "\n]}\n";
}

std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::vector<std::vector<std::string>> parse_csv(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0, line = 1;
    const auto end_field = [&] { record.push_back(std::move(field)), field.clear(); };
    const auto end_record = [&] { end_field(), records.push_back(std::move(record)), record.clear(); };
    while (i < text.size()) {
        if (text[i] == '"' && field.empty()) {
            const std::size_t opened = line;
            for (++i;; ++i) {
                if (i >= text.size())
                    throw UsageError{"the cases file has a quote opened on line " + std::to_string(opened) +
                                     " and never closed"};
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
                    else break;
                } else {
                    if (text[i] == '\n') ++line;
                    field += text[i];
                }
            }
            ++i;
            if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                throw UsageError{"the cases file has text after a closing quote on line " + std::to_string(line)};
            if (field.empty()) field = std::string();  // "" is an empty field
            continue;
        }
        const char c = text[i++];
        if (c == ',') {
            end_field();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
            ++line;
            end_record();
        } else {
            field += c;
        }
    }
    if (!field.empty() || !record.empty()) end_record();
    return records;
}

}  // namespace tavlor
