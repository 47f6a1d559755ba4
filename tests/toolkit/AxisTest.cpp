// Axis steps, and axes drawn on a bitmap: ticks where the values lie,
// numbers that never touch.
#include "core/Numbers.h"
#include "toolkit/Axis.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Black, or the dark edge of a smoothed letter.
bool Dark(TCanvas& canvas, int x, int y)
{
    const TColor c = canvas.Pixels(x, y);
    // All three channels must be below 128, so a strong pure colour such as clBlue does not count
    // as dark.
    return (c & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && ((c >> 16) & 0xFF) < 0x80;
}

} // namespace

TEST(AxisTest, StepsAreOneTwoOrFiveTimesAPowerOfTenAndTheSmallestThatLeavesTheGap)
{
    // For 2.0 over 313 pixels with a gap of 20, a step of 0.1 leaves 15.65 pixels and 0.2 leaves
    // 31.3, so 0.2 is taken. A gap met exactly is enough: 1.0 over 100 pixels with a gap of 10
    // gives 0.1. A span or length with nothing in it gives 0.
    const struct {
        double Span;
        int Length, Gap;
        double Step;
    } cases[] = {
        {2.0, 313, 20, 0.2},    {1.0, 100, 10, 0.1},    {10.0, 100, 10, 1.0}, {3.0, 100, 50, 2.0},
        {22050, 170, 15, 2000}, {0.05, 300, 30, 0.005}, {7.0, 10, 1, 1.0},    {600, 313, 30, 100},
        {0.0, 100, 10, 0.0},    {-1.0, 100, 10, 0.0},   {1.0, 0, 10, 0.0},
    };
    // The tolerance scales with the step, so where 0 is expected the result has to be exactly 0.
    for (const auto& c : cases)
        EXPECT_NEAR(AxisStep(c.Span, c.Length, c.Gap), c.Step, c.Step * 1e-9) << c.Span << " " << c.Length;
}

// Over many spans and widths: ticks at every multiple of the step, numbered
// from 0 at the left, numbers apart from each other and from the unit.
TEST(AxisTest, NumbersAcrossNeverTouchEachOtherOrTheUnit)
{
    for (const int width : {40, 120, 313, 1000}) {
        TBitmap bitmap(width, 18);
        TCanvas& canvas = *bitmap.Canvas();
        const TRect rect = Rect(0, 0, width, 18);
        for (const double span : {0.01, 0.37, 2.0, 59.9, 3600.5}) {
            const std::vector<TAxisTick> ticks = AxisTicks(canvas, rect, akAcross, span, "s");
            ASSERT_GE(ticks.size(), 1u);
            EXPECT_EQ(ticks[0].Pixel, 0);
            EXPECT_EQ(ticks[0].LabelAt.x, 0) << width << " " << span;
            EXPECT_EQ(StrToFloat(ticks[0].Label), 0.0);
            // The unit stands at the right end; numbers have to stop short of it with two pixels
            // to spare.
            const int unitLeft = width - canvas.TextWidth("s") - 2;
            // Both start left of pixel 0, so that the first tick and its number, which lie at 0,
            // pass the strict comparisons.
            int right = -1;
            double previous = -1;
            for (const TAxisTick& tick : ticks) {
                EXPECT_GT(tick.Pixel, previous) << width << " " << span;
                previous = tick.Pixel;
                // A tick whose number was left out still has to lie to the right of the last one,
                // but has no box to check.
                if (tick.Label.empty())
                    continue;
                EXPECT_GT(tick.LabelAt.x, right) << width << " " << span << " " << tick.Label;
                right = tick.LabelAt.x + canvas.TextWidth(tick.Label);
                EXPECT_LT(right, unitLeft) << width << " " << span << " " << tick.Label;
                // The number is the tick's value.
                EXPECT_NEAR(StrToFloat(tick.Label) / span * width, tick.Pixel, 1.0) << tick.Label;
            }
        }
    }
}

// A zoomed view's axis: ticks at the multiples inside the span only, each
// where its value lies between the span's ends.
TEST(AxisTest, AZoomedSpanIsTickedFromItsOwnStart)
{
    TBitmap bitmap(313, 18);
    TCanvas& canvas = *bitmap.Canvas();
    // A span that starts between round numbers, one that starts on a round number, and one whose
    // start is tiny beside its width.
    for (const TAxisSpan span : {TAxisSpan(1.37, 2.05), TAxisSpan(100.0, 100.5), TAxisSpan(0.5, 3600.0)}) {
        const std::vector<TAxisTick> ticks = AxisTicks(canvas, Rect(0, 0, 313, 18), akAcross, span, "s");
        ASSERT_GE(ticks.size(), 2u) << span.From;
        for (const TAxisTick& tick : ticks) {
            if (tick.Label.empty())
                continue;
            const double value = StrToFloat(tick.Label);
            // The small margin lets a multiple that falls on an end of the span pass despite
            // rounding.
            EXPECT_GE(value, span.From - 1e-9);
            EXPECT_LE(value, span.To + 1e-9);
            // In the span 1.37 to 2.05 the value 1.5 lies at 0.13 / 0.68 * 313 = 59.8, so pixel 59
            // or 60 passes.
            EXPECT_NEAR((value - span.From) / span.Width() * 313, tick.Pixel, 1.0) << tick.Label;
        }
    }
}

TEST(AxisTest, DrawnAcrossTheTicksAndNumbersLieWhereTheValuesDo)
{
    TBitmap bitmap(313, 18);
    TCanvas& canvas = *bitmap.Canvas();
    DrawAxis(canvas, Rect(0, 0, 313, 18), akAcross, 2.0, "s");
    const std::vector<TAxisTick> ticks = AxisTicks(canvas, Rect(0, 0, 313, 18), akAcross, 2.0, "s");
    ASSERT_GE(ticks.size(), 3u);
    // 1 s lies at the middle for any step; the tick row is dark exactly at the ticks.
    for (int x = 0; x < 313; ++x) {
        // The comparison works both ways: a tick that was not drawn fails, and so does a dark
        // pixel where no tick belongs.
        const bool tick = std::any_of(ticks.begin(), ticks.end(), [x](const TAxisTick& t) { return t.Pixel == x; });
        EXPECT_EQ(Dark(canvas, x, 2), tick) << x;
    }
    // The value 1 lies at 156.5 and is drawn at 157. The value 2 would lie at 313, one past the
    // bitmap, and is expected on the last column.
    EXPECT_TRUE(Dark(canvas, 157, 2));
    EXPECT_TRUE(Dark(canvas, 312, 2));
    // Each number is written in its box.
    for (const TAxisTick& tick : ticks) {
        if (tick.Label.empty())
            continue;
        int ink = 0;
        for (int x = tick.LabelAt.x; x < tick.LabelAt.x + canvas.TextWidth(tick.Label); ++x)
            for (int y = tick.LabelAt.y; y < 18; ++y)
                ink += Dark(canvas, x, y);
        EXPECT_GT(ink, 0) << tick.Label;
    }
}

TEST(AxisTest, UpwardsZeroIsAtTheBottomAndNumbersStayClearOfTheUnit)
{
    TBitmap bitmap(48, 170);
    TCanvas& canvas = *bitmap.Canvas();
    const TRect rect = Rect(0, 0, 48, 170);
    DrawAxis(canvas, rect, akUp, 22050, "Hz");
    const std::vector<TAxisTick> ticks = AxisTicks(canvas, rect, akUp, 22050, "Hz");
    ASSERT_GE(ticks.size(), 3u);
    // Rows count downwards, so zero lies on the last row, 170 - 1.
    EXPECT_EQ(ticks[0].Pixel, 169);
    EXPECT_EQ(ticks[0].Label, "0");
    const int h = canvas.TextHeight("0");
    // Ticks are taken from the bottom up, so the bottom of each number may not pass the top of the
    // one before. Starting at the bitmap's height keeps the first number inside it.
    int top = 170;
    for (const TAxisTick& tick : ticks) {
        EXPECT_TRUE(Dark(canvas, 45, tick.Pixel)) << tick.Pixel;
        if (tick.Label.empty())
            continue;
        // 2000 Hz lies at 169 - 2000 / 22050 * 170 = 153.6, so row 153 or 154 passes.
        EXPECT_NEAR(169 - StrToFloat(tick.Label) / 22050 * 170, tick.Pixel, 1.0) << tick.Label;
        EXPECT_LE(tick.LabelAt.y + h, top) << tick.Label;
        // The topmost line of text belongs to the unit, so a number starts at least one text
        // height down.
        EXPECT_GE(tick.LabelAt.y, h) << tick.Label;
        EXPECT_GE(tick.LabelAt.x, 0) << tick.Label;
        top = tick.LabelAt.y;
    }
}

TEST(AxisTest, NothingButTheFaceWithoutASpan)
{
    TBitmap bitmap(60, 18);
    TCanvas& canvas = *bitmap.Canvas();
    // Painted black first, so that a pixel DrawAxis leaves untouched shows up as a wrong colour.
    canvas.Brush.Color = clBlack;
    canvas.FillRect(Rect(0, 0, 60, 18));
    DrawAxis(canvas, Rect(0, 0, 60, 18), akAcross, 0.0, "s");
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(canvas.Pixels(x, y), clBtnFace) << x << "," << y;
    EXPECT_TRUE(AxisTicks(canvas, Rect(0, 0, 60, 18), akAcross, 0.0, "s").empty());
}
