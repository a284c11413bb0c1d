// The suite's start with settings it cannot run with: it stops before its screen, with status 2
// and a message that shows the setting's control bytes escaped, as its usage message shows an
// unknown option's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/process_run.h"

using namespace scenario;
namespace fs = std::filesystem;

namespace {

const std::string Suite = (fs::path(TAVLOR_DATA_DIR).parent_path() / "tavlor").string();

TEST(StartSettings, RefusedWithStatusTwoAndShownEscaped) {
    const fs::path folder = fs::temp_directory_path() / ("tavlor-start-settings-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    struct Case {
        std::vector<std::string> arguments;  // for /usr/bin/env: settings, then the suite and its options
        std::string told;
    };
    const std::vector<Case> cases{
        {{Suite, "--\x1b[2J"}, "tavlor: unknown option --\\x1b[2J\n"},
        {{"TAVLOR_STEAM=\x1b]0;x\x07", Suite}, "tavlor: TAVLOR_STEAM=\\x1b]0;x\\x07 is no steam model: use classic"},
        {{"TAVLOR_PRINTER=cups", Suite},
         "tavlor: TAVLOR_PRINTER=cups names no print queue: write cups:QUEUE, or cups: for the default one (./cups is "
         "a file of that name)\n"},
        {{"TAVLOR_PRINTER=cups-raw", Suite}, "tavlor: TAVLOR_PRINTER=cups-raw names no print queue: write cups-raw:QUEUE"},
    };
    for (const Case& c : cases) {
        const ChildRun run = run_child("/usr/bin/env", c.arguments, folder);
        EXPECT_EQ(run.status, 2) << c.told;
        EXPECT_TRUE(run.err.starts_with(c.told)) << run.err;
        EXPECT_EQ(run.err.find_first_of("\x1b\x07"), std::string::npos) << run.err;
    }
    // A queue named with its colon is taken: the suite goes on to look for its terminal.
    const ChildRun queue = run_child("/usr/bin/env", {"TAVLOR_PRINTER=cups:", Suite}, folder);
    EXPECT_EQ(queue.status, 1) << queue.err;
    fs::remove_all(folder);
}

}  // namespace
