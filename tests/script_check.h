// The check made after every test: a test whose program did not read all its scripted keys,
// or whose changes before a key never ran, fails, naming what was left.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless.h"

namespace scenario {

// A change checked before a key that is never read would pass unseen; this listener fails
// the test instead, at the test's own line, once its body and TearDown have run.
class ScriptCheck : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        for (const std::string& fault : tavlor::take_script_faults())
            ADD_FAILURE_AT(test.file(), test.line()) << "key script: " << fault;
    }
};

}  // namespace scenario
