// The test program's start: GoogleTest with the key-script check after every test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/script_check.h"

int main(int argc, char** argv) {
    // The tests run with the suite's own defaults, whatever the user running them has set: no
    // settings file of the user's and no system paper size. A test that wants either sets its own.
    ::setenv("XDG_CONFIG_HOME", "/nonexistent/tavlor-tests", 1);
    ::setenv("PAPERCONF", "/nonexistent/papersize", 1);
    ::unsetenv("PAPERSIZE");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new scenario::ScriptCheck);
    return RUN_ALL_TESTS();
}
