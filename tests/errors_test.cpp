// Arithmetic checks raise the system's error codes instead of letting NaN or infinity through.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "raised.h"
#include "rules/errors.h"

using namespace tavlor;
using scenario::raised_code;

// Failing calls go to raised_code as lambdas, so the code raised can be compared as a value; the
// last three results are exact in binary, so plain equality holds.
TEST(ArithmeticChecks, RaiseTheSystemCodes) {
    EXPECT_EQ(raised_code([] { checked_divide(1.0, 0.0); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { checked_power(-2.0, 0.5); }), IllegalFunctionCall);
    // A plain pow gives infinity here, yet a zero base with a negative exponent must count as a
    // division by zero, not an overflow.
    EXPECT_EQ(raised_code([] { checked_power(0.0, -1.0); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { checked_single(1e39); }), Overflow);
    EXPECT_EQ(raised_code([] { checked_double(1e308 * 10.0); }), Overflow);
    EXPECT_EQ(checked_divide(3.0, 2.0), 1.5);
    EXPECT_EQ(checked_power(-2.0, 2.0), 4.0);
    EXPECT_EQ(checked_single(-3.25), -3.25f);
}

// Each check passes every sound value up to the edge of its range and tells a NaN (5) from a
// value out of range (6), whichever way it arises.
TEST(ArithmeticChecks, EdgesOfTheRanges) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Narrowing this double would round it back to FLT_MAX, so the range has to be checked before
    // the conversion.
    const double above_float = std::nextafter(static_cast<double>(FLT_MAX), inf);
    EXPECT_EQ(raised_code([&] { checked_double(nan); }), IllegalFunctionCall);
    EXPECT_EQ(raised_code([&] { checked_double(-inf); }), Overflow);
    EXPECT_EQ(checked_double(-DBL_MAX), -DBL_MAX);
    EXPECT_EQ(checked_double(DBL_TRUE_MIN), DBL_TRUE_MIN);
    EXPECT_EQ(raised_code([&] { checked_single(nan); }), IllegalFunctionCall);
    EXPECT_EQ(raised_code([&] { checked_single(inf); }), Overflow);
    EXPECT_EQ(raised_code([&] { checked_single(above_float); }), Overflow);
    EXPECT_EQ(raised_code([&] { checked_single(-above_float); }), Overflow);
    EXPECT_EQ(checked_single(FLT_MAX), FLT_MAX);
    EXPECT_EQ(checked_single(-static_cast<double>(FLT_MAX)), -FLT_MAX);
    // Underflow is no fault: 1e-50 lies below the smallest float, about 1.4e-45, and becomes zero.
    EXPECT_EQ(checked_single(1e-50), 0.0f);
    // The zero divisor decides the code, even though the quotient would be NaN.
    EXPECT_EQ(raised_code([] { checked_divide(0.0, 0.0); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { checked_divide(1.0, -0.0); }), DivisionByZero);
    // A subnormal divisor is not zero; the quotient, about 1e320, exceeds the double range.
    EXPECT_EQ(raised_code([] { checked_divide(1.0, 1e-320); }), Overflow);
    EXPECT_EQ(raised_code([&] { checked_divide(nan, 1.0); }), IllegalFunctionCall);
    EXPECT_EQ(checked_divide(0.0, 5.0), 0.0);
    EXPECT_EQ(raised_code([] { checked_power(-0.0, -0.5); }), DivisionByZero);
    EXPECT_EQ(raised_code([] { checked_power(10.0, 400.0); }), Overflow);
    EXPECT_EQ(checked_power(0.0, 0.0), 1.0);
    EXPECT_EQ(checked_power(10.0, -400.0), 0.0);
}
