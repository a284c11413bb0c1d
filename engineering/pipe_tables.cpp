// Loading the standard sizes into the run's size table, and the pipe specification a run of
// the pressure-drop tables starts from.
#include "engineering/pipe_tables.h"

#include "rules/format.h"

namespace tavlor {

bool is_standard_spec_name(std::string_view spec_name) {
    return spec_name.empty() || spec_name.starts_with("CS - STD WT");
}

void load_standard_pipe_table() {
    PipeSizeTable[0] = PipeSizeEntry{};
    for (std::size_t k = 0; k < StandardPipeTable.size(); ++k) {
        PipeSizeTable[k + 1].label = std::string(StandardPipeTable[k].label);
        PipeSizeTable[k + 1].inside_diameter = StandardPipeTable[k].inside_diameter;
    }
}

void start_standard_pipe_spec() {
    PipeSpec.Roughness = DefaultRoughness;
    if (PipeSpec.spec_name.empty()) PipeSpec.spec_name = DefaultSpecName;
    // The text form of .00015 ft reads back as the same number and fits the 7-cell field.
    if (PipeSpec.roughness_text.empty()) PipeSpec.roughness_text = number_text(PipeSpec.Roughness);
}

void load_run_pipe_sizes() {
    if (is_standard_spec_name(PipeSpec.spec_name)) load_standard_pipe_table();
}

void take_material(const Material& material) {
    PipeSpec.Roughness = material.roughness;
    PipeSpec.spec_name = material.name.substr(0, 17);
    PipeSpec.roughness_text = number_text(material.roughness);
}

void take_roughness_from_text() { PipeSpec.Roughness = read_number(PipeSpec.roughness_text); }

}  // namespace tavlor
