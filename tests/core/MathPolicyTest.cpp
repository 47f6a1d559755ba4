/*
 * Sets out two ways of meeting bad arguments: the plain functions return an ordinary number, while
 * the checked helpers throw an exception that names the kind of failure. The block logarithm is
 * then held to both accuracy and errors: its values are compared with std::log, and its exceptions
 * must match those of MLn, wherever in the block the bad value sits.
 */
#include "core/MathPolicy.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

TEST(MathPolicy, FunctionsAnswerWithoutRaising)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double got, expected;
    };
    // MSqrt(-9) gives 3, the root of the magnitude. 10 to the power -320 could still be held as a
    // subnormal double, yet the answer wanted is 0, the same as for overflow.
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
    // 0 / 0 would be NaN in plain arithmetic, but the zero divisor decides the exception, not the
    // invalid result.
    EXPECT_THROW(MDiv(0, 0), EZeroDivide);
    // The divisor is not zero here; the quotient 1e600 is beyond DBL_MAX.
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

namespace {

// Distance in representable doubles between two finite values of one sign.
std::int64_t UlpDistance(double a, double b)
{
    // The bits of positive doubles, read as integers, rise in step with the values, so 1.0 and
    // 1.0000000000000002 are 1 apart. With mixed signs the difference would count nothing useful
    // and could overflow.
    const std::int64_t ia = std::bit_cast<std::int64_t>(a), ib = std::bit_cast<std::int64_t>(b);
    return ia > ib ? ia - ib : ib - ia;
}

} // namespace

TEST(MathPolicy, LnBlockMatchesStdLogAcrossTheRange)
{
    // The first three values are subnormal. Later pairs lie just either side of sqrt(1/2), 1 and
    // sqrt(2).
    std::vector<double> x = {std::numeric_limits<double>::denorm_min(),
                             3e-320,
                             1e-310,
                             DBL_MIN,
                             1e-300,
                             1e-10,
                             0.5,
                             0.70710678118654746,
                             0.70710678118654757,
                             0.99999999999999989,
                             1.0,
                             1.0000000000000002,
                             1.4142135623730949,
                             1.4142135623730951,
                             2.0,
                             10.0,
                             123456.789,
                             1e38,
                             1e300,
                             DBL_MAX};
    // Dense sweeps near 1, over the decibel range of the analysis, and across every binade.
    for (int i = 1; i <= 2000; ++i) {
        // At i = 1000 this is exactly 1.0, whose logarithm is 0.
        x.push_back(1.0 + (i - 1000) * 1e-6);
        x.push_back(std::pow(10.0, i * 0.01 - 5.0));
        // The exponent runs from -1049 to 950 while the fraction climbs from just above 1 to just
        // below 2.
        x.push_back(std::ldexp(1.0 + i / 2001.0, i - 1050));
    }
    std::vector<double> ln(x.size());
    MLnBlock(x.data(), ln.data(), static_cast<int>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double expected = std::log(x[i]);
        // A zero has to be exact, since even a tiny error beside 0 is an enormous number of
        // representable steps.
        if (expected == 0.0)
            EXPECT_EQ(ln[i], 0.0) << x[i];
        else
            EXPECT_LE(UlpDistance(ln[i], expected), 2) << x[i] << ": " << ln[i] << " against " << expected;
    }
}

TEST(MathPolicy, LnBlockScalesInPlaceAndRaisesLikeLn)
{
    // Seven values: one vector of four and a tail of three.
    std::vector<double> x = {1, 10, 100, 1000, 1e-5, 0.1, 1e10};
    // Input and output are the same array. The factor turns natural logarithms into decibels:
    // ln(1000) = 6.9078 times 4.3429 gives 30.
    MLnBlock(x.data(), x.data(), 7, 10.0 / std::log(10.0));
    const double decibels[] = {0, 10, 20, 30, -50, -10, 100};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(x[i], decibels[i], 1e-12) << i;

    const double inf = std::numeric_limits<double>::infinity();
    // A bad value in the vector part and in the tail.
    for (const int at : {1, 5}) {
        // Six values make one vector of four and a tail of two, so index 1 is in the first and
        // index 5 in the second.
        std::vector<double> v(6, 2.0), out(6);
        v[at] = 0.0;
        EXPECT_THROW(MLnBlock(v.data(), out.data(), 6), EZeroDivide) << at;
        // However close to zero, a negative value is an invalid operation and not a division by
        // zero.
        v[at] = -1e-300;
        EXPECT_THROW(MLnBlock(v.data(), out.data(), 6), EInvalidOp) << at;
        v[at] = std::numeric_limits<double>::quiet_NaN();
        EXPECT_THROW(MLnBlock(v.data(), out.data(), 6), EInvalidOp) << at;
        v[at] = inf;
        EXPECT_THROW(MLnBlock(v.data(), out.data(), 6), EOverflow) << at;
    }
}
