/*
 * Pins the numeric behaviour of Block: its elements, the header fields beside them, and the errors
 * it raises. Blocks are mostly built with MakeBlock, changed by one operation and compared as
 * plain vectors, exactly where the arithmetic allows it. The domain field matters to several
 * operations, since it selects the default range or the kind of product. Bad arithmetic surfaces
 * as an exception, while misuse of sizes or ranges ends the process, which the death tests check
 * by message.
 */
#include "core/Block.h"
#include "support/BlockValues.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

std::vector<double> Values(const Block& b)
{
    return std::vector<double>(b.Data(), b.Data() + b.GetSize());
}

void ExpectValuesNear(const Block& b, const std::vector<double>& expected, double tolerance)
{
    // The assertion leaves only this helper, not the calling test, and keeps the loop from
    // indexing past the expected values.
    ASSERT_EQ(b.GetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < b.GetSize(); ++i)
        EXPECT_NEAR(b[i], expected[i], tolerance) << "element " << i;
}

void ExpectDefaultHeader(const Block& b)
{
    EXPECT_EQ(b.m_dStart, 0.0);
    EXPECT_EQ(b.m_dStep, 1.0);
    EXPECT_EQ(b.m_eDomain, dmTime);
    EXPECT_EQ(b.m_cReserved, 0);
    EXPECT_TRUE(b.m_bDoCheckRange);
    EXPECT_STREQ(b.m_szYLabel, "");
}

// Every field gets a value other than its default, so one that is wrongly kept or lost shows up.
// It also switches the range check off, which callers must undo if they want it.
void SetHeader(Block& b)
{
    b.m_dStart = 2.0;
    b.m_dStep = 0.5;
    b.m_eDomain = dmComp;
    b.m_cReserved = 7;
    b.m_bDoCheckRange = false;
    std::strcpy(b.m_szYLabel, " dB");
}

} // namespace

TEST(Block, ConstructionAndCopyStartWithTheDefaultHeader)
{
    Block empty;
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(empty.Data(), nullptr);
    ExpectDefaultHeader(empty);

    Block zeros(4);
    EXPECT_EQ(Values(zeros), std::vector<double>(4, 0.0));

    Block spectrum = MakeBlock({1, 2, 3, 4});
    SetHeader(spectrum);
    // Copying takes the elements into separate storage but not the header; assignment below does
    // the same and also adopts the source's size.
    const Block copy(spectrum);
    EXPECT_EQ(Values(copy), Values(spectrum));
    EXPECT_NE(copy.Data(), spectrum.Data());
    ExpectDefaultHeader(copy);

    Block assigned(2);
    assigned = spectrum;
    EXPECT_EQ(Values(assigned), Values(spectrum));
    ExpectDefaultHeader(assigned);
}

TEST(Block, MovesKeepTheHeaderSoContainersDoNotLoseIt)
{
    std::vector<Block> blocks;
    // Twenty insertions force the vector to reallocate. It moves elements only if the move
    // constructor cannot throw; otherwise it would copy them, and a copy loses the header.
    for (int i = 0; i < 20; ++i) {
        Block b = MakeBlock({double(i)});
        SetHeader(b);
        blocks.push_back(std::move(b));
        // Reading the moved-from block is intended: it must be empty with a default header, not
        // merely in some valid state.
        EXPECT_EQ(b.GetSize(), 0);
        ExpectDefaultHeader(b);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(blocks[i][0], i);
        EXPECT_EQ(blocks[i].m_dStep, 0.5);
        EXPECT_EQ(blocks[i].m_eDomain, dmComp);
        EXPECT_STREQ(blocks[i].m_szYLabel, " dB");
    }
}

TEST(Block, ResizeClearsContentsAndHeaderEvenAtTheSameSize)
{
    Block b = MakeBlock({1, 2, 3});
    SetHeader(b);
    // The size does not change, so a shortcut that returned early would leave the old values and
    // header in place.
    b.Resize(3);
    EXPECT_EQ(Values(b), std::vector<double>(3, 0.0));
    ExpectDefaultHeader(b);
    b.Resize(0);
    EXPECT_EQ(b.Data(), nullptr);
}

TEST(Block, UncheckedAccessOutsideUsesTheDummy)
{
    Block b = MakeBlock({5, 6});
    b.m_bDoCheckRange = false;
    b[2] = 9.0;
    EXPECT_EQ(b[-1], 0.0);
    EXPECT_EQ(b[2], 0.0);
    EXPECT_EQ(Values(b), (std::vector<double>{5, 6}));
    Block empty;
    empty.m_bDoCheckRange = false;
    EXPECT_EQ(empty[0], 0.0);
}

TEST(Block, FillAndCopyRanges)
{
    Block power(8);
    power.m_eDomain = dmPower;
    // Without a range, a power spectrum is filled only in its first half: elements 0 to 3 of 8.
    power.Fill(1.0);
    EXPECT_EQ(Values(power), (std::vector<double>{1, 1, 1, 1, 0, 0, 0, 0}));

    Block b(6);
    // Both ends are included, so 1 to 3 sets three elements.
    b.Fill(2.0, 1, 3);
    EXPECT_EQ(Values(b), (std::vector<double>{0, 2, 2, 2, 0, 0}));

    const Block source = MakeBlock({10, 11, 12, 13, 14, 15, 16, 17});
    Block target(6);
    SetHeader(target);
    target.m_bDoCheckRange = true;
    // Arguments are first and last source element, then the target position: source 2 to 4 goes to
    // target 1 to 3.
    target.Copy(source, 2, 4, 1);
    EXPECT_EQ(Values(target), (std::vector<double>{0, 12, 13, 14, 0, 0}));
    EXPECT_EQ(target.m_eDomain, dmComp); // header untouched
    target.Copy(source); // the default range is this block's
    EXPECT_EQ(Values(target), (std::vector<double>{10, 11, 12, 13, 14, 15}));
}

TEST(Block, ElementWiseArithmetic)
{
    Block a = MakeBlock({1, 2, 3, 4});
    const Block b = MakeBlock({2, 0, -1, 8});
    a += b;
    EXPECT_EQ(Values(a), (std::vector<double>{3, 2, 2, 12}));
    a -= b;
    EXPECT_EQ(Values(a), (std::vector<double>{1, 2, 3, 4}));
    a *= b;
    EXPECT_EQ(Values(a), (std::vector<double>{2, 0, -3, 32}));
    a /= b; // the zero divisor gives 0
    EXPECT_EQ(Values(a), (std::vector<double>{1, 0, 3, 4}));
    a += 1.0;
    a *= 2.0;
    EXPECT_EQ(Values(a), (std::vector<double>{4, 2, 8, 10}));
}

TEST(Block, QuotientThatOverflowsRaises)
{
    // The quotient would be 1e600, beyond the range of a double, and must raise instead of storing
    // infinity.
    Block a = MakeBlock({1e300});
    EXPECT_THROW(a /= MakeBlock({1e-300}), EOverflow);
}

TEST(Block, PackedComplexProductPairsDcWithNyquist)
{
    // Pairs (1+5i)(2+1i), (2+6i)(0+3i), (3+7i)(1-1i), (4+8i)(-1+0.5i)
    Block a = MakeBlock({1, 2, 3, 4, 5, 6, 7, 8});
    Block b = MakeBlock({2, 0, 1, -1, 1, 3, -1, 0.5});
    a.m_eDomain = b.m_eDomain = dmComp;
    // Element i holds the real and element i + 4 the imaginary part. For i = 0, (1+5i)(2+1i) =
    // -3+11i, which goes to elements 0 and 4. The first pair gets the same complex product as the
    // others.
    a *= b;
    EXPECT_EQ(Values(a), (std::vector<double>{-3, -18, 10, -8, 11, 6, 4, -6}));
    EXPECT_EQ(a.m_eDomain, dmComp);

    Block c = MakeBlock({1, 2, 3, 4, 5, 6, 7, 8});
    c.m_eDomain = dmComp; // only one is a spectrum: element-wise
    c *= MakeBlock({2, 0, 1, -1, 1, 3, -1, 0.5});
    EXPECT_EQ(Values(c), (std::vector<double>{2, 0, 3, -4, 5, 18, -7, 4}));
}

TEST(Block, RemoveMeanOfAPowerSpectrumUsesTheFirstHalf)
{
    Block p = MakeBlock({2, 4, 0, 0});
    p.m_eDomain = dmPower; // first half is elements 0..1, mean 3
    // The mean comes from the first half alone but is subtracted everywhere, so the zeros of the
    // second half become -3.
    p.RemoveMean();
    EXPECT_EQ(Values(p), (std::vector<double>{-1, 1, -3, -3}));
}

TEST(Block, PointwiseFunctions)
{
    Block s = MakeBlock({4, -9, 0});
    // The root is taken of the magnitude and the sign put back: -9 gives -3.
    s.SignedSqrt();
    EXPECT_EQ(Values(s), (std::vector<double>{2, -3, 0}));

    Block d = MakeBlock({4, 0, 0.01, -3});
    // Elements that are not positive take the level of the smallest positive one, here 0.01 or -20
    // dB.
    d.ToDecibels();
    ExpectValuesNear(d, {6.0206, -20, -20, -20}, 1e-4);
    Block none = MakeBlock({0, -1});
    // With no positive element there is no level to use, so the block stays unchanged.
    none.ToDecibels();
    EXPECT_EQ(Values(none), (std::vector<double>{0, -1}));
    // The search for the smallest value starts at 1e38, so the zero gets 380 dB rather than the
    // 390 of 1e39.
    Block huge = MakeBlock({1e40, 1e39, 0});
    huge.ToDecibels(); // values from 1e38 up do not set the floor
    ExpectValuesNear(huge, {400, 390, 380}, 1e-9);

    Block f = MakeBlock({0, 10, -20, 1e6});
    f.FromDecibels(); // 10^100000 overflows: 0
    ExpectValuesNear(f, {1, 10, 0.01, 0}, 1e-12);

    Block g = MakeBlock({1, 4, 9, 16});
    // Each element becomes its difference from the one before; the first has none and becomes 0.
    g.Differentiate();
    EXPECT_EQ(Values(g), (std::vector<double>{0, 3, 5, 7}));
}

TEST(Block, BlendWeighsNextByXAndThisByOneMinusXInSinglePrecision)
{
    // This block's three elements set the length: the 99 in next is ignored and the 7 in out
    // survives.
    const Block current = MakeBlock({1, 2, -4});
    const Block next = MakeBlock({3, 6, 4, 99});
    Block out(4);
    out[3] = 7;
    current.Blend(next, out, 0.0f);
    EXPECT_EQ(Values(out), (std::vector<double>{1, 2, -4, 7}));
    current.Blend(next, out, 1.0f);
    EXPECT_EQ(Values(out), (std::vector<double>{3, 6, 4, 7}));
    current.Blend(next, out, 0.5f);
    EXPECT_EQ(Values(out), (std::vector<double>{2, 4, 0, 7}));
    // 1 - x is rounded to single before the product.
    current.Blend(next, out, 0.1f);
    const double x = 0.1f;
    // In single precision 1 - 0.1f gives 0.9f, about 0.899999976; in double it would be about
    // 0.899999999. The two comparisons below tell these apart.
    const double y = 0.9f;
    EXPECT_EQ(out[1], 6 * x + 2 * y);
    EXPECT_NE(out[1], 6 * x + 2 * (1.0 - x));
}

TEST(Block, ToDecibelsFloorsEveryNonPositiveElement)
{
    // Sizes around the vector width; zeros, negatives and a NaN in the vector
    // part, in the tail and filling whole vectors.
    for (const int size : {1, 3, 4, 5, 8, 11, 64, 2048}) {
        for (const int pattern : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << size << " elements, pattern " << pattern);
            Block b(size);
            for (int i = 0; i < size; ++i) {
                // Positive values from 1e-4 up to about 2e6, repeating every 29 elements. Pattern
                // 0 keeps them all.
                b[i] = std::pow(10.0, 0.37 * (i % 29) - 4.0);
                if (pattern == 1 && i % 3 == 1)
                    b[i] = i % 2 ? 0.0 : -b[i];
                // The NaN counts as not positive and gets the floor, except at sizes 1 and 3,
                // where no positive element is left and the block stays as it was.
                if (pattern == 2 && (i >= size / 2 || i == 0))
                    b[i] = i == 0 ? std::nan("") : 0.0;
                // The only positive value lies above 1e38, so the other elements must get 380 dB,
                // not the level of 2e38.
                if (pattern == 3)
                    b[i] = i == size - 1 ? 2e38 : -1.0;
            }
            double smallest = 1e38;
            bool anyPositive = false;
            for (int i = 0; i < size; ++i)
                if (b[i] > 0.0) {
                    smallest = std::min(smallest, b[i]);
                    anyPositive = true;
                }
            // The reference has to be worked out first, since ToDecibels overwrites b.
            Block expected(b);
            for (int i = 0; i < size && anyPositive; ++i)
                expected[i] = 10.0 * std::log10(b[i] > 0.0 ? b[i] : smallest);
            b.ToDecibels();
            for (int i = 0; i < size; ++i) {
                // A NaN is never near anything, itself included, so it needs its own check.
                if (std::isnan(expected[i]))
                    ASSERT_TRUE(std::isnan(b[i])) << "element " << i;
                else
                    ASSERT_NEAR(b[i], expected[i], 1e-12) << "element " << i;
            }
        }
    }
    Block infinite = MakeBlock({1, 0, std::numeric_limits<double>::infinity(), 2, 3});
    EXPECT_THROW(infinite.ToDecibels(), EOverflow);
}

TEST(Block, Statistics)
{
    const Block b = MakeBlock({3, 1, 3, 1});
    // Both extremes occur twice; the index reported is that of the first occurrence.
    const BlockExtremes e = b.MinMax();
    EXPECT_EQ(e.dMax, 3);
    EXPECT_EQ(e.iMax, 0);
    EXPECT_EQ(e.dMin, 1);
    EXPECT_EQ(e.iMin, 1);
    // Only elements 1 to 3 are searched, leaving out the larger-looking candidates 5 and 1 at the
    // ends, yet the indices count from the start of the block.
    const BlockExtremes part = MakeBlock({5, 2, 9, 7, 1}).MinMax(1, 3);
    EXPECT_EQ(part.iMin, 1);
    EXPECT_EQ(part.iMax, 2);

    EXPECT_EQ(b.Mean(), 2.0);
    EXPECT_EQ(b.Mean(1, 2), 2.0);
    // The four squared deviations of 1 are divided by n - 1 = 3. A range of one element makes that
    // divisor 0, hence the exception below.
    EXPECT_NEAR(b.StdDev(), std::sqrt(4.0 / 3.0), 1e-15);
    EXPECT_THROW(b.StdDev(2, 2), EZeroDivide);
}

TEST(BlockDeathTest, AssertionsStopWithTheirExpressions)
{
    Block b(4);
    Block other(5);
    Block empty;
    // The pattern is matched against the message the dying child process prints. It contains the
    // asserted expression word for word, so rewording an assertion in Block breaks these tests.
    EXPECT_DEATH(b[4] = 1.0, "Assertion failed: !m_bDoCheckRange, file Block.h");
    EXPECT_DEATH((void)empty[0], "!m_bDoCheckRange");
    EXPECT_DEATH(b.Fill(1.0, 5, 4), "iKd<m_iSize && iKf<m_iSize \\|\\| iKd<iKf, file Block.cpp");
    EXPECT_DEATH(empty.Mean(), "iKd<m_iSize && iKf<m_iSize \\|\\| iKd<iKf");
    // Three elements placed from index 2 would end at 3 - 1 + 2 = 4, one past the last element.
    EXPECT_DEATH(b.Copy(other, 1, 3, 2), "iKf-iKd\\+iKn<m_iSize && iKn>=0 && iKd<=iKf");
    EXPECT_DEATH(b += other, "m_iSize==bOper.m_iSize");
    EXPECT_DEATH(b /= other, "m_iSize==bOper.m_iSize");
}

TEST(BlockDeathTest, RangesBeyondTheBlockNeverTouchMemory)
{
    Block b(4);
    Block small(2);
    // The range 2 to 20 satisfies iKd<iKf and so passes the assertion seen in the test above; this
    // second check is what stops it. The range from -3 likewise passes the first one.
    EXPECT_DEATH(b.Fill(1.0, 2, 20), "iKd >= 0 && iKf < m_iSize");
    EXPECT_DEATH(b.Fill(1.0, -3, 2), "iKd >= 0 && iKf < m_iSize");
    // The default range is that of the target, 0 to 3, which the two-element source cannot supply.
    EXPECT_DEATH(b.Copy(small), "iKf < source.m_iSize");
}

TEST(BlockStretchTest, StretchIntoMapsFirstAndLastElements)
{
    struct Case {
        std::vector<double> from;
        int size;
        std::vector<double> into;
    };
    // Target element i reads source position i * (n - 1) / (m - 1): for 2 to 5 elements, steps of
    // 0.25. A target of one element takes the first value, and a source of one element is
    // repeated.
    const Case cases[] = {
        {{0.0, 1.0}, 5, {0.0, 0.25, 0.5, 0.75, 1.0}},
        {{2.0, 4.0, 8.0}, 3, {2.0, 4.0, 8.0}},
        {{0.0, 3.0, 6.0, 9.0}, 2, {0.0, 9.0}},
        {{7.0, 1.0}, 1, {7.0}},
        {{0.5}, 4, {0.5, 0.5, 0.5, 0.5}},
    };
    for (const Case& c : cases) {
        Block into(c.size);
        MakeBlock(c.from).StretchInto(into);
        EXPECT_EQ(std::vector<double>(into.Data(), into.Data() + into.GetSize()), c.into) << c.size;
    }
}

TEST(BlockStretchTest, RaiseToPowerFollowsTheMathPolicy)
{
    Block b = MakeBlock({4.0, 0.0, -4.0});
    // A negative base gives 0 instead of NaN, but with exponent 0 every base gives 1, zero and
    // negatives included.
    b.RaiseToPower(0.5);
    EXPECT_EQ(std::vector<double>(b.Data(), b.Data() + 3), (std::vector<double>{2.0, 0.0, 0.0}));
    // The first call overwrote the elements, so they are set afresh.
    b = MakeBlock({4.0, 0.0, -4.0});
    b.RaiseToPower(0.0);
    EXPECT_EQ(std::vector<double>(b.Data(), b.Data() + 3), (std::vector<double>{1.0, 1.0, 1.0}));
}
