// The pipe data of one case.
#include "calc/pipe_inputs.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "console/file_bytes.h"
#include "console/files.h"
#include "console/repeat.h"
#include "engineering/spec_file.h"
#include "kit/line_spec.h"
#include "programs/kelsumo_run.h"
#include "rules/fields.h"
#include "rules/format.h"

namespace tavlor {
namespace {

// Fills the shared pipe tables and PipeSpec for one case from its options. Each of the three take_
// functions empties PipeSpec, loads the sizes from the standard table or a specification file, and
// then lays the case's own values over them, so loading has to come before the --id changes.
// Specification files pass through a store that keeps failures as well as parsed content, until
// forget_pipe_files empties it for a new run.
struct SizeChange {
    std::string label;
    float inside_diameter;
};

// --id texts: SIZE=INCHES, several joined by ";". A diameter field holds two integer digits
// and three decimals; a diameter given in another unit (6=154.05 mm) is converted, and only its
// inches must fit the field's two digits.
std::vector<SizeChange> size_changes(const CaseInputs& inputs) {
    std::vector<SizeChange> changes;
    const std::optional<std::string> text = input_text(inputs, "id");
    if (!text) return changes;
    std::size_t from = 0;
    while (from <= text->size()) {
        std::size_t end = text->find(';', from);
        if (end == std::string::npos) end = text->size();
        const std::string item = trimmed(std::string_view(*text).substr(from, end - from));
        from = end + 1;
        if (item.empty()) continue;
        const std::size_t equals = item.rfind('=');
        if (equals == std::string::npos)
            throw UsageError{"--id: \"" + item + "\" is refused; it takes SIZE=INCHES, as 6=6.065"};
        const std::string inches = trimmed(std::string_view(item).substr(equals + 1));
        const GivenNumber d = given_number(inputs, "id", inches, units::Inches);
        const std::string_view number = number_and_unit(inches).number;
        const std::size_t point = number.find('.');
        const bool fits = std::fabs(d.value) < 100 &&
                          (d.from != nullptr || point == std::string::npos || number.size() - point - 1 <= 3);
        if (!fits)
            throw UsageError{"--id: \"" + item + "\" is refused; the inside diameter field holds two integer "
                             "digits and three decimals"};
        changes.push_back({trimmed(std::string_view(item).substr(0, equals)), d.value});
    }
    return changes;
}

// Each change goes to the entry of its label among entries 1 to last.
void change_sizes(const CaseInputs& inputs, PipeSizes& sizes, int last, const auto& label_of) {
    for (const SizeChange& change : size_changes(inputs)) {
        int entry = 1;
        while (entry <= last && label_of(entry) != change.label) ++entry;
        if (entry > last) {
            std::string labels;
            for (int k = 1; k <= last; ++k) labels += (k > 1 ? ", " : "") + label_of(k);
            throw UsageError{"--id: there is no size \"" + change.label + "\"; the sizes are " + labels};
        }
        sizes[static_cast<std::size_t>(entry)].inside_diameter = change.inside_diameter;
    }
}

void change_table_sizes(const CaseInputs& inputs, PipeSizes& sizes) {
    change_sizes(inputs, sizes, static_cast<int>(StandardPipeTable.size()),
                 [&sizes](int entry) { return sizes[static_cast<std::size_t>(entry)].label; });
}

// A roughness typed as the line specification screen takes it, except that 0, which the screen
// would silently replace by the run's roughness, is refused. One given in another unit (0.045
// mm) is converted: its text is the value as the screen shows a number, and its value the
// conversion's.
struct GivenRoughness {
    std::string text;
    std::optional<float> converted;
};
GivenRoughness given_roughness(const CaseInputs& inputs) {
    std::string text = text_input(inputs, "roughness", std::numeric_limits<std::size_t>::max());
    const NumberAndUnit typed = number_and_unit(text);
    const auto refuse_zero = [&] {
        throw UsageError{"--roughness: \"" + text + "\" is refused; it takes an absolute roughness in feet "
                         "other than 0"};
    };
    if (!typed.unit.empty() || unit_system(inputs) == UnitSystem::Si) {
        const GivenNumber given = given_number(inputs, "roughness", text, PipeRoughness.unit);
        if (given.value == 0) refuse_zero();
        if (given.from != nullptr) return {number_text(given.value), given.value};
        text = typed.number;  // in feet: the field's number as typed
    }
    text = text_input(CaseInputs{{"roughness", text}}, "roughness", RoughnessWidth);
    if (number_of("roughness", text) == 0) refuse_zero();
    return {text, std::nullopt};
}

// The pipe specification files of this run, each read and parsed once however many cases
// use it: the parsed file, or the error it gives (a code of the suite, or a usage message).
struct ReadSpecFile {
    PipeSpecFile file;
    // 0 means no error. The file may be used only when this is 0 and usage_error is empty.
    std::int16_t code = 0;
    std::string usage_error;
};
ReadSpecFile DataFolderSpec;
bool DataFolderSpecRead = false;
std::map<std::string, ReadSpecFile> NamedSpecFiles;
std::string RunOutput;  // the run's --output file, which no pipe specification file may be
// The cases of a run are worked on several threads at once: the first to need a file reads
// it, and the others find it read. A file once read stays as it is until the next run.
std::mutex SpecFilesLock;

// The file's text as the program reads SPEC1.DAT, its length refused with a message of its own.
std::string spec_file_text(const std::string& path) {
    try {
        return read_spec_file_text([&path](std::size_t limit) {
            std::string text;
            if (const int error = read_file_start(path, limit, text))
                throw UsageError{"--spec-file: \"" + path + "\" cannot be read: " + std::strerror(error)};
            return text;
        });
    } catch (const RunTimeError& error) {
        if (error.code != InputPastEnd) throw;
        throw UsageError{"--spec-file: \"" + path + "\" is too long for a pipe specification file"};
    }
}

}  // namespace

void take_table_pipe_spec(RunRecord& run, const CaseInputs& inputs) {
    PipeSpecification& pipe = run.pipe;
    pipe = {};
    start_standard_pipe_spec(pipe);
    load_standard_pipe_table(run.sizes);
    const bool changed = has_input(inputs, "spec-name") || has_input(inputs, "roughness") || has_input(inputs, "id");
    pipe.spec_name = text_input(inputs, "spec-name", SpecNameWidth, pipe.spec_name);
    GivenRoughness roughness;
    if (has_input(inputs, "roughness")) {
        roughness = given_roughness(inputs);
        pipe.roughness_text = roughness.text;
        complete_number_entry(pipe.roughness_text);
    }
    change_table_sizes(inputs, run.sizes);
    if (changed) fill_spec_name(pipe.spec_name);
    take_roughness_from_text(pipe);
    if (roughness.converted) pipe.Roughness = *roughness.converted;
}

void take_liquid_pipe_spec(RunRecord& run, const CaseInputs& inputs, const Material& material) {
    run.pipe = {};
    run.pipe.FluidKind = Fluid::Liquid;
    load_standard_pipe_table(run.sizes);
    take_material(run.pipe, material);
    change_table_sizes(inputs, run.sizes);
    if (has_input(inputs, "id")) fill_spec_name(run.pipe.spec_name);
}

namespace {

ReadSpecFile read_named_spec_file(const std::string& path) {
    ReadSpecFile read;
    try {
        const std::string text = spec_file_text(path);
        // A failed parse is stored as a message instead of thrown, so later cases naming the same
        // path get the same refusal without another read.
        if (const std::int16_t code = error_code_of([&] { read.file = parse_pipe_spec(text); }))
            read.usage_error = "--spec-file: \"" + path + "\" is not a pipe specification file (error " +
                               std::to_string(code) + ")";
    } catch (const UsageError& e) {
        read.usage_error = e.message;
    }
    return read;
}

ReadSpecFile read_data_folder_spec() {
    ReadSpecFile read;
    read.code = error_code_of([&] { read.file = read_pipe_spec_file(read_data_folder_spec_file); });
    return read;
}

const ReadSpecFile& spec_file_of(const CaseInputs& inputs) {
    const std::lock_guard held(SpecFilesLock);
    if (const std::optional<std::string> path = input_text(inputs, "spec-file")) {
        auto found = NamedSpecFiles.find(*path);
        if (found == NamedSpecFiles.end()) {
            refuse_output_over(RunOutput, *path, "--spec-file \"" + *path + "\"");
            found = NamedSpecFiles.emplace(*path, read_named_spec_file(*path)).first;
        }
        return found->second;
    }
    if (!DataFolderSpecRead) {
        const std::string path = find_data_file(SpecFileName);
        refuse_output_over(RunOutput, path, "the pipe specification file " + path);
        DataFolderSpec = read_data_folder_spec(), DataFolderSpecRead = true;
    }
    return DataFolderSpec;
}

}  // namespace

void start_pipe_files(const std::string& output) {
    DataFolderSpecRead = false;
    NamedSpecFiles.clear();
    RunOutput = output;
}

void take_steam_pipe_list(RunRecord& run, const CaseInputs& inputs) {
    run.pipe = {};
    const ReadSpecFile& read = spec_file_of(inputs);
    if (!read.usage_error.empty()) throw UsageError{read.usage_error};
    if (read.code != 0) throw RunTimeError{read.code};
    use_pipe_spec(read.file, run.pipe, run.sizes, run.steam_pipe_labels);
    if (has_input(inputs, "roughness")) {
        const GivenRoughness roughness = given_roughness(inputs);
        run.pipe.Roughness = roughness.converted.value_or(number_of("roughness", roughness.text));
    }
    const SteamPipeLabelTable& labels = run.steam_pipe_labels;
    change_sizes(inputs, run.sizes, labels.count,
                 [&labels](int entry) { return labels.labels[static_cast<std::size_t>(entry)]; });
}

}  // namespace tavlor
