// Reading SPEC1.DAT item by item, never past the end of a line or of the file.
#include "engineering/spec_file.h"

#include "engineering/pipe_tables.h"
#include "rules/errors.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// An item of the file is not what its place calls for. The error box has no message for this
// code, so it shows its title and status only.
constexpr std::int16_t TypeMismatch = 13;

constexpr char EndOfFileMark = '\x1A';  // Ctrl-Z

// The text still to be read.
struct SpecReader {
    std::string_view text;
    std::size_t at = 0;
};

bool at_end(const SpecReader& r) { return r.at >= r.text.size(); }
char next(const SpecReader& r) { return at_end(r) ? '\0' : r.text[r.at]; }
bool at_line_end(const SpecReader& r) { return next(r) == '\r' || next(r) == '\n'; }

// One line end: CR LF, or a lone LF or CR.
void skip_line_end(SpecReader& r) {
    if (next(r) == '\r') ++r.at;
    if (next(r) == '\n') ++r.at;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

void skip_blanks(SpecReader& r) {
    while (is_blank(next(r))) ++r.at;
}

// Blanks and line ends before an item are passed over; the file must not end before it.
void start_item(SpecReader& r) {
    for (;;) {
        skip_blanks(r);
        if (!at_line_end(r)) break;
        skip_line_end(r);
    }
    if (at_end(r)) throw RunTimeError{InputPastEnd};
}

// The item's own separator: a comma or a line end, after blanks; the file may end instead.
void end_item(SpecReader& r) {
    skip_blanks(r);
    if (next(r) == ',') ++r.at;
    else if (at_line_end(r)) skip_line_end(r);
    else if (!at_end(r)) throw RunTimeError{TypeMismatch};
}

// The characters up to the next comma or line end, or to the end of the file.
std::string_view rest_of_item(SpecReader& r) {
    const std::size_t from = r.at;
    while (!at_end(r) && next(r) != ',' && !at_line_end(r)) ++r.at;
    return r.text.substr(from, r.at - from);
}

std::string read_label(SpecReader& r) {
    start_item(r);
    if (next(r) != '"') {
        std::string label(rest_of_item(r));
        end_item(r);
        return label;
    }
    const std::size_t from = ++r.at;
    while (!at_end(r) && next(r) != '"' && !at_line_end(r)) ++r.at;
    if (next(r) != '"') throw RunTimeError{TypeMismatch};
    std::string label(r.text.substr(from, r.at - from));
    ++r.at;
    end_item(r);
    return label;
}

float read_value(SpecReader& r) {
    start_item(r);
    std::string_view item = rest_of_item(r);
    while (!item.empty() && is_blank(item.back())) item.remove_suffix(1);
    if (!is_number_text(item)) throw RunTimeError{TypeMismatch};
    float value = 0.0f;
    try {
        value = read_number(item);
    } catch (const RunTimeError&) {
        throw RunTimeError{TypeMismatch};  // beyond single precision: no roughness or diameter
    }
    end_item(r);
    return value;
}

}  // namespace

PipeSpecFile parse_pipe_spec(std::string_view text) {
    SpecReader r{text.substr(0, text.find(EndOfFileMark))};
    while (!at_end(r) && !at_line_end(r)) ++r.at;  // the title line is not used
    skip_line_end(r);

    PipeSpecFile file;
    file.roughness = read_value(r);
    while (!at_end(r)) {
        if (file.pairs == MaxSpecPairs) throw RunTimeError{SubscriptOutOfRange};
        const auto n = static_cast<std::size_t>(++file.pairs);
        file.labels[n] = read_label(r);
        file.diameters[n] = read_value(r);
    }
    return file;
}

std::string read_spec_file_text(const SpecFileRead& read) {
    std::string text = read(LongestSpecFile + 1);
    if (text.size() > LongestSpecFile) throw RunTimeError{InputPastEnd};
    return text;
}

PipeSpecFile read_pipe_spec_file(const SpecFileRead& read) { return parse_pipe_spec(read_spec_file_text(read)); }

void load_pipe_spec_file(const SpecFileRead& read, PipeSpecification& pipe, PipeSizes& sizes,
                         SteamPipeLabelTable& labels) {
    use_pipe_spec(read_pipe_spec_file(read), pipe, sizes, labels);
}

void use_pipe_spec(const PipeSpecFile& file, PipeSpecification& pipe, PipeSizes& sizes, SteamPipeLabelTable& labels) {
    pipe.Roughness = file.roughness;
    sizes[0].inside_diameter = 0.0f;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(file.pairs); ++k)
        sizes[k].inside_diameter = file.diameters[k];
    labels = {file.labels, file.pairs};
}

}  // namespace tavlor
