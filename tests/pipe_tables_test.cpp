// The run's size table loaded from the standard sizes, spec names that reload it, the start of
// a run of the tables, the text forms of diameters and roughness, and the materials.
#include <gtest/gtest.h>

#include "engineering/pipe_tables.h"
#include "rules/format.h"

using namespace tavlor;

TEST(PipeTables, LoadingFillsEntriesOneToTwentyOne) {
    PipeSizes sizes{};
    sizes[0] = {"junk", 9.0f};
    sizes[22] = {"48", 47.0f};
    load_standard_pipe_table(sizes);

    EXPECT_EQ(sizes[0].label, "");
    EXPECT_EQ(sizes[0].inside_diameter, 0.0f);
    EXPECT_EQ(sizes[1].label, "1/2");
    EXPECT_EQ(sizes[1].inside_diameter, 0.622f);
    EXPECT_EQ(sizes[4].label, "1 1/4");
    EXPECT_EQ(sizes[10].label, "6");  // there is no 5 inch entry
    EXPECT_EQ(sizes[10].inside_diameter, 6.065f);
    EXPECT_EQ(sizes[13].inside_diameter, 12.0f);
    EXPECT_EQ(sizes[21].label, "42");
    EXPECT_EQ(sizes[21].inside_diameter, 41.25f);
    for (int k = 1; k < 21; ++k)
        EXPECT_LT(sizes[k].inside_diameter, sizes[k + 1].inside_diameter) << k;
    EXPECT_EQ(sizes[22].label, "48");  // beyond the standard sizes nothing is touched
    EXPECT_EQ(sizes[22].inside_diameter, 47.0f);
}

TEST(PipeTables, ReloadingUndoesAChangedDiameter) {
    PipeSizes sizes{};
    load_standard_pipe_table(sizes);
    sizes[10].inside_diameter = 6.5f;
    load_standard_pipe_table(sizes);
    EXPECT_EQ(sizes[10].inside_diameter, 6.065f);
}

TEST(PipeTables, StandardSpecNames) {
    const struct {
        const char* name;
        bool standard;
    } cases[] = {
        {"", true},
        {"CS - STD WT", true},
        {"CS - STD WT        ", true},  // padded to 19 by the line specification screen
        {"CS - STD WT XS", true},       // only the first 11 characters count
        {"CS - STD W", false},
        {" CS - STD WT", false},
        {"cs - std wt", false},
        {"Brass-Plastic-Lea", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_standard_spec_name(c.name), c.standard) << c.name;
}

TEST(PipeTables, MaterialsAreNumberedFromOne) {
    EXPECT_EQ(MaterialTable[2 - 1].name, "Stainless Steel");
    const Material brass = MaterialTable[4 - 1];
    EXPECT_EQ(brass.name.substr(0, 17), "Brass-Plastic-Lea");
    EXPECT_EQ(brass.roughness, 0.000005f);
    EXPECT_EQ(MaterialTable[1 - 1].roughness, 0.00015f);
    EXPECT_EQ(MaterialTable[8 - 1].name, "Cast Iron - Cement Lined");
}

// The start of a run of the steam and gas tables: defaults where the run has none, what the
// user gave kept (a restart after an error), and 0.00015 ft until the options are answered.
TEST(PipeTables, StartOfAStandardRun) {
    PipeSpecification pipe;
    pipe.Roughness = 0.5f;
    start_standard_pipe_spec(pipe);
    EXPECT_EQ(pipe.spec_name, "CS - STD WT");
    EXPECT_EQ(pipe.roughness_text, ".00015");
    EXPECT_EQ(pipe.Roughness, 0.00015f);
    EXPECT_EQ(read_number(pipe.roughness_text), pipe.Roughness) << "reads back as the same number";

    pipe.spec_name = "MILL SPEC          ";
    pipe.roughness_text = ".0002";
    start_standard_pipe_spec(pipe);
    EXPECT_EQ(pipe.spec_name, "MILL SPEC          ");
    EXPECT_EQ(pipe.roughness_text, ".0002");
    EXPECT_EQ(pipe.Roughness, 0.00015f);
    take_roughness_from_text(pipe);
    EXPECT_EQ(pipe.Roughness, 0.0002f);
}

TEST(PipeTables, RunSizesReloadOnlyForTheStandardSpecName) {
    PipeSizes sizes{};
    PipeSpecification pipe;
    for (const char* name : {"", "CS - STD WT        ", "MILL SPEC"}) {
        load_standard_pipe_table(sizes);
        sizes[10].inside_diameter = 6.5f;
        pipe.spec_name = name;
        load_run_pipe_sizes(pipe, sizes);
        EXPECT_EQ(sizes[10].inside_diameter, is_standard_spec_name(name) ? 6.065f : 6.5f) << name;
    }
}

// The text forms the line specification screen shows: no zero before the point, at most 7
// significant digits, and every one reads back as the value it was made from.
TEST(PipeTables, TextFormsReadBackAsTheSameNumber) {
    EXPECT_EQ(number_text(StandardPipeTable[0].inside_diameter), ".622");
    EXPECT_EQ(number_text(StandardPipeTable[12].inside_diameter), "12");
    EXPECT_EQ(number_text(0.000005f), ".000005");
    for (const auto& size : StandardPipeTable)
        EXPECT_EQ(read_number(number_text(size.inside_diameter)), size.inside_diameter) << size.label;
    for (const auto& material : MaterialTable) {
        const std::string text = number_text(material.roughness);
        EXPECT_LE(text.size(), 7u) << material.name;
        EXPECT_EQ(read_number(text), material.roughness) << material.name;
    }
}
