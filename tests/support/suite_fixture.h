// The base of every scenario fixture: each test starts, and leaves, with a fresh headless
// printer and what stays process-wide in the state the suite starts in, so no test sees what
// an earlier one left. Each fixture runs its programs on a record of its own.
#pragma once
#include <gtest/gtest.h>

#include "kit/run.h"
#include "tests/support/headless.h"

namespace scenario {

class SuiteTest : public ::testing::Test {
protected:
    void SetUp() override { fresh_suite(); }
    void TearDown() override { fresh_suite(); }

private:
    static void fresh_suite() {
        tavlor::reset_printer();
        tavlor::reset_process_state();
    }
};

}  // namespace scenario
