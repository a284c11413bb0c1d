// The check after every test: a program that leaves scripted keys unread, or a change before
// a key that never runs, fails the test with a sentence naming it; a script read to its end,
// or one that ran out, adds nothing.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "console/keys.h"
#include "tests/scenario.h"
#include "tests/script_check.h"
#include "tests/support/headless.h"

using namespace tavlor;

namespace {

// The listener's check, as it runs when this test ends.
void check_as_the_test_ends() {
    scenario::ScriptCheck().OnTestEnd(*::testing::UnitTest::GetInstance()->current_test_info());
}

void read_keys(int count) {
    for (int i = 0; i < count; ++i) read_key();
}

TEST(ScriptCheck, KeysLeftUnreadFailTheTestNamingThem) {
    headless_start({"1", "2", scenario::Enter, scenario::F1});
    read_keys(2);
    EXPECT_NONFATAL_FAILURE(check_as_the_test_ends(),
                            "key script: 2 of 4 scripted keys were never read (\"\\x0D\" \"\\x00;\"); "
                            "the program read 2 keys");
    EXPECT_TRUE(take_script_faults().empty()) << "told once";
}

TEST(ScriptCheck, AChangeThatNeverRanFailsTheTest) {
    headless_start({"1", "2"});
    bool ran = false;
    Headless.before_key[1] = [&ran] { ran = true; };
    Headless.before_key[2] = [] {};
    read_keys(2);
    EXPECT_TRUE(ran);
    EXPECT_NONFATAL_FAILURE(check_as_the_test_ends(),
                            "key script: the change before key 2 (from 0) never ran; the program read 2 keys");
}

// A script replaced before it was read to its end is told as well, not only the last one.
TEST(ScriptCheck, AReplacedScriptsUnreadKeysFailTheTest) {
    headless_start({"a"});
    headless_start({"b"});
    read_keys(1);
    EXPECT_NONFATAL_FAILURE(check_as_the_test_ends(),
                            "key script: 1 of 1 scripted keys were never read (\"a\"); the program read 0 keys");
}

TEST(ScriptCheck, AScriptReadToItsEndOrRunOutAddsNothing) {
    headless_start({"1", "2"});
    Headless.before_key[1] = [] {};
    read_keys(2);
    check_as_the_test_ends();

    headless_start({"1"});
    Headless.before_key[1] = [] {};
    EXPECT_THROW(read_keys(2), ScriptExhausted) << "the test sees a script that runs out by itself";
    check_as_the_test_ends();
}

// The test program checks every test by itself: run on its own, a test that leaves a key
// unread fails although its body asserts nothing.
TEST(ScriptCheck, EveryTestIsChecked) {
    if (std::getenv("TAVLOR_SCRIPT_CHECK_CHILD")) {
        headless_start({"1", "2"});
        read_keys(1);
        return;
    }
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "TAVLOR_SCRIPT_CHECK_CHILD=1 '" + program +
                                "' --gtest_filter=ScriptCheck.EveryTestIsChecked 2>&1";
    FILE* child = ::popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t count = std::fread(buffer.data(), 1, buffer.size(), child)) output.append(buffer.data(), count);
    const int status = ::pclose(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_NE(output.find("key script: 1 of 2 scripted keys were never read (\"2\"); the program read 1 keys"),
              std::string::npos) << output;
    EXPECT_NE(output.find("[  FAILED  ] ScriptCheck.EveryTestIsChecked"), std::string::npos) << output;
}

}  // namespace
