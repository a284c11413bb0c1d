// Pipe data shared by the programs: the run's size table and pipe specification, and the
// compiled standard sizes and piping materials they start from.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlor {

// One size of the run: the nominal size label as printed and the inside diameter in inches.
struct PipeSizeEntry {
    std::string label;
    float inside_diameter = 0.0f;
};

// A run's pipe sizes, indexes 0 to 27. Entry 0 stays empty with diameter 0: it is the lower
// bound when a search looks for the first size whose diameter reaches a required value.
using PipeSizes = std::array<PipeSizeEntry, 28>;

// Which fluid's pipe a run specifies: the liquid table's pipe is named after its material and
// takes the material's roughness, so the line specification screen only shows those two.
enum class Fluid { Any, Liquid };

// The run's pipe specification. The menu empties spec_name and roughness_text and sets FluidKind
// back to Any before every program, so changes on the line specification screen last for one
// run; a program restarted after an error keeps them.
struct PipeSpecification {
    std::string spec_name;         // at most 19 characters
    std::string roughness_text;    // at most 7 characters, as the user sees and edits it
    float Roughness = 0.0f;        // absolute roughness in feet, the value the calculations use
    Fluid FluidKind = Fluid::Any;  // Liquid while the liquid table runs
};

// What the steam and gas tables start from: carbon steel, standard weight.
inline constexpr std::string_view DefaultSpecName = "CS - STD WT";
inline constexpr float DefaultRoughness = 0.00015f;

// A compiled size: nominal label and inside diameter in inches.
struct CompiledPipeSize {
    std::string_view label;
    float inside_diameter;
};

// Schedule 40 from 1/2 to 10 inch (no 5 inch), Standard Weight (3/8 inch wall) from 12 to 42
// inch. StandardPipeTable[k - 1] is entry k of the size table.
inline constexpr std::array<CompiledPipeSize, 21> StandardPipeTable{{
    {"1/2", 0.622f},  {"3/4", 0.824f}, {"1", 1.049f},   {"1 1/4", 1.38f}, {"1 1/2", 1.61f},
    {"2", 2.067f},    {"2 1/2", 2.469f}, {"3", 3.068f}, {"4", 4.026f},    {"6", 6.065f},
    {"8", 7.981f},    {"10", 10.02f},  {"12", 12.0f},   {"14", 13.25f},   {"16", 15.25f},
    {"18", 17.25f},   {"20", 19.25f},  {"24", 23.25f},  {"30", 29.25f},   {"36", 35.25f},
    {"42", 41.25f},
}};

// A piping material of the liquid table and its absolute roughness in feet.
struct Material {
    std::string_view name;
    float roughness;
};

// Listed to the user as materials 1 to 8: MaterialTable[s - 1] is material s.
inline constexpr std::array<Material, 8> MaterialTable{{
    {"Carbon Steel", 0.00015f},
    {"Stainless Steel", 0.000005f},
    {"Galvanized", 0.0005f},
    {"Brass-Plastic-Lead or Transite", 0.000005f},
    {"Cast Iron - No Lining", 0.00085f},
    {"Cast Iron - Bituminous Lining", 0.000005f},
    {"Cast Iron - Asphalt Dipped", 0.0004f},
    {"Cast Iron - Cement Lined", 0.000008f},
}};

// True when a run should start from the standard sizes: its pipe specification's name is empty
// or its first 11 characters are "CS - STD WT". Any other name means the user's diameters carry
// over.
bool is_standard_spec_name(std::string_view spec_name);

// Copies StandardPipeTable into entries 1 to 21 of the sizes; entry 0 is set empty again and
// entries 22 to 27 are left as they are.
void load_standard_pipe_table(PipeSizes& sizes);

// The start of a run of the steam and gas tables: Roughness 0.00015 ft, and the default pipe
// specification's name and the text of that roughness where the run has none yet.
void start_standard_pipe_spec(PipeSpecification& pipe);

// The start of a run of the three tables: the standard sizes, unless the pipe specification's
// name says that the diameters the user changed in this run carry over (a restart after an
// error).
void load_run_pipe_sizes(const PipeSpecification& pipe, PipeSizes& sizes);

// The liquid table's material: its roughness, and the first 17 characters of its name as the
// pipe specification's name. The roughness text follows it, so that the line specification
// screen shows the roughness the rows are computed with, also in a run restarted after an error.
void take_material(PipeSpecification& pipe, const Material& material);

// After the inside-diameter options of the steam and gas tables: the roughness the
// calculation uses is the number the roughness text stands for.
void take_roughness_from_text(PipeSpecification& pipe);

}  // namespace tavlor
