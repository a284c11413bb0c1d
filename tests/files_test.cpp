// Where the data folder is: the build's data for the programs of a build folder, the installed
// folder beside the program's own for every other copy of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/files.h"

namespace {

using tavlor::data_folder_for;

TEST(DataFolder, FollowsTheProgram) {
    struct Case {
        const char* program;
        const char* build_folder;
        const char* expected;
    };
    for (const Case& c : {
             // Programs of the build folder, the tests and benchmarks in its subfolders too.
             Case{"/src/build/tavlor", "/src/build", "/src/build/data"},
             Case{"/src/build/tests/tavlor_tests", "/src/build", "/src/build/data"},
             // Rebuilt while it ran: the kernel marks the old program as deleted.
             Case{"/src/build/tavlor (deleted)", "/src/build", "/src/build/data"},
             // Installed, at any prefix, even one whose build folder is still there.
             Case{"/usr/local/bin/tavlor", "/src/build", "/usr/local/share/tavlor"},
             Case{"/usr/bin/tavlor (deleted)", "/src/build", "/usr/share/tavlor"},
             Case{"/tmp/stage/usr/bin/tavlor", "", "/tmp/stage/usr/share/tavlor"},
             // A copy of the build folder, or a folder whose name only begins like it, is not
             // the build folder: its data folder is never read.
             Case{"/elsewhere/build/tavlor", "/src/build", "/elsewhere/share/tavlor"},
             Case{"/src/build-asan/tavlor", "/src/build", "/src/share/tavlor"},
         }) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(data_folder_for(c.program, c.build_folder, "../share/tavlor"), c.expected);
    }
}

TEST(DataFolder, OfTheRunningTestsIsTheBuildsData) {
    std::vector<std::string> folders = tavlor::default_data_folders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], ".");
    EXPECT_TRUE(std::filesystem::equivalent(folders[1], TAVLOR_DATA_DIR)) << folders[1];
}

}  // namespace
