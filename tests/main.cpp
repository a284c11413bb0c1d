// The test program's start: GoogleTest with the key-script check after every test.
#include <gtest/gtest.h>

#include "tests/script_check.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new scenario::ScriptCheck);
    return RUN_ALL_TESTS();
}
