/*
 * Checks that RunTimeError keeps the code it is built with.
 */
#include <gtest/gtest.h>
#include "console/errors.h"
TEST(Errors, CodeIsCarried) { EXPECT_EQ(tavlor::RunTimeError{53}.code, 53); }
