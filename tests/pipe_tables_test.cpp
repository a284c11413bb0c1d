// The run's size table loaded from the standard sizes, spec names that reload it, and the
// materials of the liquid table.
#include <gtest/gtest.h>

#include "pipedata/pipe_tables.h"

using namespace tavlor;

TEST(PipeTables, LoadingFillsEntriesOneToTwentyOne) {
    PipeSizeTable = PipeSizes{};
    PipeSizeTable[0] = {"junk", 9.0f};
    PipeSizeTable[22] = {"48", 47.0f};
    load_standard_pipe_table();

    EXPECT_EQ(PipeSizeTable[0].label, "");
    EXPECT_EQ(PipeSizeTable[0].inside_diameter, 0.0f);
    EXPECT_EQ(PipeSizeTable[1].label, "1/2");
    EXPECT_EQ(PipeSizeTable[1].inside_diameter, 0.622f);
    EXPECT_EQ(PipeSizeTable[4].label, "1 1/4");
    EXPECT_EQ(PipeSizeTable[10].label, "6");  // there is no 5 inch entry
    EXPECT_EQ(PipeSizeTable[10].inside_diameter, 6.065f);
    EXPECT_EQ(PipeSizeTable[13].inside_diameter, 12.0f);
    EXPECT_EQ(PipeSizeTable[21].label, "42");
    EXPECT_EQ(PipeSizeTable[21].inside_diameter, 41.25f);
    for (int k = 1; k < 21; ++k)
        EXPECT_LT(PipeSizeTable[k].inside_diameter, PipeSizeTable[k + 1].inside_diameter) << k;
    EXPECT_EQ(PipeSizeTable[22].label, "48");  // beyond the standard sizes nothing is touched
    EXPECT_EQ(PipeSizeTable[22].inside_diameter, 47.0f);
}

TEST(PipeTables, ReloadingUndoesAChangedDiameter) {
    load_standard_pipe_table();
    PipeSizeTable[10].inside_diameter = 6.5f;
    load_standard_pipe_table();
    EXPECT_EQ(PipeSizeTable[10].inside_diameter, 6.065f);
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
