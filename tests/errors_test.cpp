// Arithmetic checks raise the system's error codes instead of letting NaN or infinity through.
#include <gtest/gtest.h>

#include "rules/errors.h"
#include "raised.h"

using namespace tavlor;
using scenario::raised_code;

TEST(ArithmeticChecks, RaiseTheSystemCodes) {
    EXPECT_EQ(raised_code([] { checked_divide(1.0, 0.0); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { checked_power(-2.0, 0.5); }), IllegalFunctionCall);
    EXPECT_EQ(raised_code([] { checked_power(0.0, -1.0); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { checked_single(1e39); }), Overflow);
    EXPECT_EQ(raised_code([] { checked_double(1e308 * 10.0); }), Overflow);
    EXPECT_EQ(checked_divide(3.0, 2.0), 1.5);
    EXPECT_EQ(checked_power(-2.0, 2.0), 4.0);
    EXPECT_EQ(checked_single(-3.25), -3.25f);
}
