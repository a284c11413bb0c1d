// Loading the standard sizes into the run's size table.
#include "pipedata/pipe_tables.h"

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

}  // namespace tavlor
