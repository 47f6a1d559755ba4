#include "core/MathPolicy.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MathPolicy, FunctionsAnswerWithoutRaising)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double got, expected;
    };
    const Case cases[] = {
        {"sqrt of a negative", MSqrt(-9), 3},
        {"sqrt", MSqrt(2.25), 1.5},
        {"power", MPow(2, 10), 1024},
        {"negative base, whole exponent", MPow(-2, 3), -8},
        {"negative base, fractional exponent", MPow(-8, 1.0 / 3), 0},
        {"zero to a negative power", MPow(0, -1), 0},
        {"power overflow", MPow(10, 400), 0},
        {"power underflow", MPow(10, -320), 0},
        {"exp", MExp(1), std::exp(1.0)},
        {"exp overflow", MExp(1000), 0},
        {"exp underflow", MExp(-1000), 0},
        {"exp of -inf", MExp(-inf), 0},
        {"sin", MSin(0.5), std::sin(0.5)},
        {"cos", MCos(0.5), std::cos(0.5)},
        {"sin of 1e15 keeps digits", MSin(1e15), std::sin(1e15)},
        {"sin of a huge argument", MSin(1e20), 0},
        {"cos of a huge argument", MCos(-1e20), 0},
        {"cos of inf", MCos(inf), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(MathPolicy, CheckedHelpersRaise)
{
    EXPECT_EQ(MDiv(1, 4), 0.25);
    EXPECT_THROW(MDiv(1, 0), EZeroDivide);
    EXPECT_THROW(MDiv(0, 0), EZeroDivide);
    EXPECT_THROW(MDiv(1e300, 1e-300), EOverflow);
    EXPECT_THROW(MCheck(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(MCheck(-std::numeric_limits<double>::infinity()), EOverflow);
    EXPECT_EQ(MLog10(100), 2);
    EXPECT_DOUBLE_EQ(MLn(std::exp(2.0)), 2);
    EXPECT_THROW(MLog10(0), EZeroDivide);
    EXPECT_THROW(MLn(-1), EInvalidOp);
    try {
        MDiv(1, 0);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Floating point division by zero");
    }
}
