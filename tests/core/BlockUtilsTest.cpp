/*
 * Checks the free functions that work on whole blocks: filling gaps marked by zeros, element-wise
 * maximum, polar to packed complex, and direct convolution. Expected values are short hand-worked
 * lists, or a plain reference formula where the input is longer. Convolve also takes a callback
 * with a user pointer; Counter and CountCalls record its calls and can ask it to stop.
 */
#include "core/BlockUtils.h"
#include "support/BlockValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void ExpectValuesNear(const Block& b, const std::vector<double>& expected, double tolerance = 1e-12)
{
    ASSERT_EQ(b.GetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < b.GetSize(); ++i)
        EXPECT_NEAR(b[i], expected[i], tolerance) << "element " << i;
}

// Runs from c at t = 0 to e at t = 1 with zero slope at both ends.
double Smoothstep(double c, double e, double t)
{
    return c + (e - c) * (3 * t * t - 2 * t * t * t);
}

} // namespace

TEST(BlockUtils, FillZeroGapsDrawsLinesBetweenSetElements)
{
    struct Case {
        std::vector<double> in, out;
    };
    const Case cases[] = {
        {{0, 2, 0, 0, 8, 0}, {0, 2, 4, 6, 8, 0}},
        {{1, 0, 0, 0, -3}, {1, 0, -1, -2, -3}},
        {{0, 0, 5, 0}, {0, 0, 5, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Block b = MakeBlock(c.in);
        // Zero means not set. Between 2 at index 1 and 8 at index 4 the step is 6 / 3 = 2, giving
        // 4 and 6; zeros before the first or after the last set element have no second end and
        // stay.
        FillZeroGaps(b);
        ExpectValuesNear(b, c.out);
    }
}

TEST(BlockUtils, FillZeroGapsSmooth)
{
    Block plain = MakeBlock({0, 1, 0, 0, 0, 5, 0});
    // A quarter of the way from 1 to 5 the weight is 3/16 - 2/64 = 0.15625, so index 2 gets 1.625.
    FillZeroGapsSmooth(plain, false);
    ExpectValuesNear(plain, {0, 1, 1.625, 3, 4.375, 5, 0});

    Block cyclic = MakeBlock({0, 1, 0, 0, 0, 5, 0});
    FillZeroGapsSmooth(cyclic, true);
    // Outer gaps: from 5 at index -2 to 1 at index 1, and from 5 at 5 to 1 at 8.
    ExpectValuesNear(cyclic, {Smoothstep(5, 1, 2.0 / 3), 1, 1.625, 3, 4.375, 5, Smoothstep(5, 1, 1.0 / 3)});

    Block single = MakeBlock({0, 0, 3, 0});
    // The only set element is both ends of the wrapped gap, so the curve is constant.
    FillZeroGapsSmooth(single, true);
    ExpectValuesNear(single, {3, 3, 3, 3});

    Block empty = MakeBlock({0, 0, 0});
    FillZeroGapsSmooth(empty, true);
    ExpectValuesNear(empty, {0, 0, 0});
}

TEST(BlockUtils, MaxWith)
{
    Block b = MakeBlock({1, 5, -2});
    // Only the elements b has are compared; the extra 100 is ignored and b does not grow.
    MaxWith(b, MakeBlock({3, 4, -1, 100}));
    ExpectValuesNear(b, {3, 5, -1});
}

TEST(BlockUtils, PolarToComplex)
{
    const Block magnitude = MakeBlock({2, 1, 3});
    const Block phase = MakeBlock({0, 90, 180});
    Block result(6);
    result.m_dStep = 0.5;
    // Phase is in degrees, and the imaginary part is minus magnitude times sine: 1 at 90 degrees
    // gives 0 at index 1 and -1 at index 4.
    PolarToComplex(result, magnitude, phase);
    ExpectValuesNear(result, {2, 0, -3, 0, -1, 0});
    EXPECT_EQ(result.m_dStep, 0.5); // same size: header kept

    Block resized(2);
    resized.m_dStep = 0.5;
    // Two elements cannot hold three complex values, so the result is resized, which resets the
    // step to 1.
    PolarToComplex(resized, magnitude, phase);
    EXPECT_EQ(resized.GetSize(), 6);
    EXPECT_EQ(resized.m_dStep, 1.0);
}

TEST(BlockUtilsDeathTest, PolarToComplexNeedsEqualSizes)
{
    Block result;
    EXPECT_DEATH(PolarToComplex(result, Block(3), Block(2)), "bPhase.GetSize\\(\\) == nk");
}

namespace {

struct Counter {
    int calls = 0;
    int stopAt = -1; // the call that returns false
};

bool CountCalls(void* user)
{
    auto* c = static_cast<Counter*>(user);
    // Counts before comparing, so stopAt is 1-based and the default -1 never matches.
    return ++c->calls != c->stopAt;
}

} // namespace

TEST(BlockUtils, ConvolveWithSmallKernels)
{
    struct Case {
        const char* name;
        std::vector<double> kernel, out;
    };
    const std::vector<double> in = {1, 2, 3, 4, 5};
    const Case cases[] = {
        {"identity", {0, 1, 0}, {1, 2, 3, 4, 5}},
        {"sum of neighbours", {1, 1, 1}, {3, 6, 9, 12, 9}},
        {"kernel reversed: shift right", {0, 0, 1}, {0, 1, 2, 3, 4}},
        {"even kernel centred at K/2", {1, 10}, {12, 23, 34, 45, 50}},
        {"single element", {2}, {2, 4, 6, 8, 10}},
        {"empty kernel", {}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block b = MakeBlock(in);
        const Block kernel = MakeBlock(c.kernel);
        // Element i sums kernel[K/2 - j] * in[i + j], with input beyond the ends taken as 0. For
        // {1, 10}, K/2 is 1 and the first result is 10 * 1 + 1 * 2 = 12.
        Convolve(b, kernel, nullptr, nullptr, 0);
        ExpectValuesNear(b, c.out);
        // The kernel's range checking must be as it was before the call.
        EXPECT_TRUE(kernel.m_bDoCheckRange);
    }
}

TEST(BlockUtils, ConvolveCallsBackOncePerPeriodAndStops)
{
    Block b = MakeBlock({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Counter all;
    // Ten elements and 5 requested calls make a period of 2 elements.
    Convolve(b, MakeBlock({0, 2, 0}), CountCalls, &all, 5);
    EXPECT_EQ(all.calls, 5);
    ExpectValuesNear(b, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20});

    Block c = MakeBlock({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Counter stop{0, 2};
    Convolve(c, MakeBlock({0, 2, 0}), CountCalls, &stop, 5);
    EXPECT_EQ(stop.calls, 2);
    ExpectValuesNear(c, {2, 4, 3, 4, 5, 6, 7, 8, 9, 10}); // only the first period

    Block d = MakeBlock({1, 2, 3});
    Counter many;
    Convolve(d, MakeBlock({1}), CountCalls, &many, 10); // period 3/10 = 0 becomes 1
    EXPECT_EQ(many.calls, 3);
}

TEST(BlockUtils, ConvolveWithALongKernelMatchesTheDefinition)
{
    const int L = 300, K = 37;
    Block x(L), h(K);
    for (int i = 0; i < L; ++i)
        x[i] = std::sin(0.1 * i) + (i % 7) * 0.01;
    for (int m = 0; m < K; ++m)
        h[m] = std::cos(0.3 * m) / (m + 1);
    // Convolve works in place, so the reference sum needs the input from before the call.
    const Block x0(x);
    Convolve(x, h, nullptr, nullptr, 0);
    for (int i = 0; i < L; ++i) {
        double expected = 0.0;
        // Covers the kernel only because K is odd: 37 gives j from -18 to 18 and indices 36 down
        // to 0. With K = 38, j = -19 would read h[38], past the end.
        for (int j = -K / 2; j <= K / 2; ++j)
            if (i + j >= 0 && i + j < L)
                expected += h[K / 2 - j] * x0[i + j];
        ASSERT_NEAR(x[i], expected, 1e-12) << i;
    }
}
