// A case as readable text, in the width it is shown in.
#include "calc/text_table.h"

#include <algorithm>
#include <cstdio>

namespace tavlor {
namespace {

// Seven significant digits, as the reports' free format carries.
std::string readable_text(const ResultValue& value) {
    // Trailing zeros are dropped and large numbers turn to exponents: 1234.56789 gives 1234.568
    // and 12345678 gives 1.234568e+07.
    const auto digits = [](double v) {
        char text[40];
        std::snprintf(text, sizeof text, "%.7g", v);
        return std::string(text);
    };
    if (const float* v = std::get_if<float>(&value)) return digits(*v);
    if (const double* v = std::get_if<double>(&value)) return digits(*v);
    if (const bool* v = std::get_if<bool>(&value)) return *v ? "yes" : "no";
    // An empty value still gets a mark, so its column does not look skipped.
    if (std::holds_alternative<std::monostate>(value)) return "-";
    // Text is the one kind left; a further alternative without a test above would throw
    // std::bad_variant_access here.
    return std::get<std::string>(value);
}

bool is_number(const ResultValue& value) {
    return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

// The columns to show, by their index in the result: those asked for, in their order, or all.
std::vector<std::size_t> asked_columns(const ResultWriter& w, const CaseResult& r) {
    std::vector<std::size_t> asked;
    if (w.columns.empty()) {
        for (std::size_t k = 0; k < r.columns.size(); ++k) asked.push_back(k);
        return asked;
    }
    for (const std::string& name : w.columns) {
        const auto found = std::find(r.columns.begin(), r.columns.end(), name);
        // A name this result does not have is passed over, and a name asked for twice is shown
        // twice.
        if (found != r.columns.end()) asked.push_back(static_cast<std::size_t>(found - r.columns.begin()));
    }
    return asked;
}

void write_table(ResultWriter& w, const CaseResult& r) {
    std::string& out = w.out.buffer();
    const std::vector<std::size_t> asked = asked_columns(w, r);
    // Each cell's text is formed once, for the column widths and then for the lines.
    std::vector<std::size_t> widths;
    for (std::size_t k : asked) widths.push_back(r.columns[k].name.size());
    std::vector<std::string> texts;
    texts.reserve(r.rows.size() * asked.size());
    for (const auto& row : r.rows)
        for (std::size_t c = 0; c < asked.size(); ++c) {
            texts.push_back(readable_text(row[asked[c]]));
            widths[c] = std::max(widths[c], texts.back().size());
        }
    // The columns that fit, from the first; the first stands however narrow the text is.
    std::size_t shown = 0, used = 0;
    // Two blanks part the columns. With widths 8, 10 and 12 in 30 columns, the first two use 8 + 2
    // + 10 = 20; the third would need 34, so shown stays 2.
    while (shown < asked.size() && (shown == 0 || used + 2 + widths[shown] <= w.width))
        used += (shown == 0 ? 0 : 2) + widths[shown], ++shown;
    const auto cell = [&](std::size_t c, const std::string& text, bool right) {
        if (c) out += "  ";
        // Cannot wrap below zero, since widths[c] is the longest of the heading and all the
        // column's cells.
        const std::size_t pad = widths[c] - text.size();
        if (right) out.append(pad, ' ').append(text);
        else if (c + 1 < shown) out.append(text).append(pad, ' ');
        else out.append(text);  // no blanks at a line's end
    };
    out += "\n";
    // Each heading stands over its column as the column's first value does.
    for (std::size_t c = 0; c < shown; ++c)
        cell(c, r.columns[asked[c]].name, r.rows.empty() || is_number(r.rows.front()[asked[c]]));
    out += "\n";
    // Steps through texts, which holds the hidden columns' cells too; it must advance for those as
    // well, or later rows would show their neighbours' cells.
    std::size_t next = 0;
    for (const auto& row : r.rows) {
        for (std::size_t c = 0; c < asked.size(); ++c, ++next)
            if (c < shown) cell(c, texts[next], is_number(row[asked[c]]));
        out += "\n";
        w.out.flush_if_full();
    }
    if (shown == asked.size()) return;
    std::string hidden;
    for (std::size_t c = shown; c < asked.size(); ++c) hidden += (c > shown ? ", " : "") + r.columns[asked[c]].name;
    out += "\n";
    out += wrapped("Not shown, for want of width: " + hidden + ". --columns chooses the columns to show.", w.width, 0);
}

}  // namespace

std::string wrapped(std::string_view text, std::size_t width, std::size_t indent, std::size_t first_column) {
    std::string out;
    std::size_t column = first_column;
    bool line_empty = true;
    // The last word moves `from` to one past the size, which ends the loop. An empty text makes
    // one pass and gives just the line end.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find(' ', from), text.size());
        const std::string_view word = text.substr(from, end - from);
        from = end + 1;
        // Blanks in a row give empty words, so they shrink to one.
        if (word.empty()) continue;
        // The added 1 is the blank before the word. At column 6 of 10, a word of 3 fits exactly
        // and a word of 4 starts a new line.
        if (!line_empty && column + 1 + word.size() > width) {
            out.append("\n").append(indent, ' ');
            column = indent;
            line_empty = true;
        }
        if (!line_empty) out += ' ', ++column;
        out += word;
        column += word.size();
        line_empty = false;
    }
    return out + "\n";
}

void write_text_case(ResultWriter& w, const CaseOutcome& o) {
    // A failed case leaves before w.written is raised, so it causes no blank line either.
    if (!o.error.empty()) return;
    const CaseResult& r = o.result;
    std::string& out = w.out.buffer();
    // The blank line goes between cases, never before the first.
    if (w.written++ > 0) out += "\n";
    if (w.several_cases) out.append("Case ").append(std::to_string(o.number)).append("\n");
    std::size_t name_width = 0;
    for (const NamedValue& v : r.values) name_width = std::max(name_width, v.name.size());
    for (const NamedValue& v : r.values) {
        out.append(v.name).append(name_width - v.name.size() + 2, ' ');
        const std::string text = readable_text(v.value);
        // A value that fits is written untouched, its runs of blanks kept; only a longer one goes
        // through wrapped(), with its further lines set under the value's start.
        if (name_width + 2 + text.size() <= w.width) out.append(text).append("\n");
        else out += wrapped(text, w.width, name_width + 2, name_width + 2);
    }
    for (const std::string& note : r.notes) out += wrapped("note: " + note, w.width, 6);
    w.out.flush_if_full();
    if (!r.columns.empty()) write_table(w, r);
}

}  // namespace tavlor
