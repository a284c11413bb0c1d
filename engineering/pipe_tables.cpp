// Loading the standard sizes into the run's size table, and the pipe specification a run of
// the pressure-drop tables starts from.
#include "engineering/pipe_tables.h"

#include "rules/format.h"

namespace tavlor {

bool is_standard_spec_name(std::string_view spec_name) {
    return spec_name.empty() || spec_name.starts_with("CS - STD WT");
}

void load_standard_pipe_table(PipeSizes& sizes) {
    sizes[0] = PipeSizeEntry{};
    for (std::size_t k = 0; k < StandardPipeTable.size(); ++k) {
        sizes[k + 1].label = std::string(StandardPipeTable[k].label);
        sizes[k + 1].inside_diameter = StandardPipeTable[k].inside_diameter;
    }
}

void start_standard_pipe_spec(PipeSpecification& pipe) {
    pipe.Roughness = DefaultRoughness;
    if (pipe.spec_name.empty()) pipe.spec_name = DefaultSpecName;
    // The text form of .00015 ft reads back as the same number and fits the 7-cell field.
    if (pipe.roughness_text.empty()) pipe.roughness_text = number_text(pipe.Roughness);
}

void load_run_pipe_sizes(const PipeSpecification& pipe, PipeSizes& sizes) {
    if (is_standard_spec_name(pipe.spec_name)) load_standard_pipe_table(sizes);
}

void take_material(PipeSpecification& pipe, const Material& material) {
    pipe.Roughness = material.roughness;
    pipe.spec_name = material.name.substr(0, 17);
    pipe.roughness_text = number_text(material.roughness);
}

void take_roughness_from_text(PipeSpecification& pipe) { pipe.Roughness = read_number(pipe.roughness_text); }

}  // namespace tavlor
