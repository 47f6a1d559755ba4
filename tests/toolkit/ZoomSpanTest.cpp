/*
 * Checks the arithmetic between a zoomed view and what it shows. A span holds Start and Length as
 * fractions of a whole of 1; UnitAt turns a view pixel into a unit of the data, while ZoomAt and
 * Pan change the span within its limits. RenderPart uses one span across and one up, so its test
 * recomputes each cell with UnitAt and compares pixels. The colour maps are checked on their own,
 * by exact values.
 */
#include "toolkit/ColourMap.h"
#include "toolkit/PicturePart.h"
#include "toolkit/ZoomSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(ZoomSpanTest, TheWholeMapsPixelsAsIntegerDivision)
{
    // A default span covers the whole. Pixel 6 of 7 over 640 units gives 3840 / 7, cut to 548; the
    // results must match exactly, so an error from fractions in UnitAt would show here.
    const TZoomSpan whole;
    for (int pixels : {1, 7, 300, 313})
        for (int units : {1, 3, 640, 30000})
            for (int pixel = 0; pixel < pixels; ++pixel)
                ASSERT_EQ(whole.UnitAt(pixel, pixels, units), pixel * units / pixels) << pixels << " " << units;
    EXPECT_EQ(whole.UnitAt(-5, 100, 10), 0) << "clamped";
    // Past the right edge the last unit, 9, is given. The pixel needs more than 32 bits: narrowed
    // to them it would become 0 and give unit 0.
    EXPECT_EQ(whole.UnitAt(1LL << 40, 100, 10), 9);
    EXPECT_EQ(whole.UnitAt(5, 0, 10), 0) << "no view";
}

TEST(ZoomSpanTest, ZoomingKeepsTheUnitUnderThePointerAsFarAsTheWholeAllows)
{
    struct Case {
        int Pixel;
        std::vector<double> Factors; // in and then out, never past the whole
    };
    const int pixels = 400, units = 250;
    for (const Case& c : {Case{0, {2, 4, 0.5}}, Case{123, {1.25, 1.25, 3, 0.8, 0.4}}, Case{399, {10, 0.5}},
                          Case{200, {64, 0.25, 0.25}}}) {
        TZoomSpan span;
        const int unit = span.UnitAt(c.Pixel, pixels, units);
        for (double factor : c.Factors) {
            // The second argument is the pointer's place as a fraction of the view, the third the
            // least length allowed, here none. For pixel 123 the factors multiply up to 4.6875 and
            // back down to 1.5, so the span stays shorter than the whole and the unit stays 123 *
            // 250 / 400 = 76.
            span.ZoomAt(factor, static_cast<double>(c.Pixel) / pixels, 0.0);
            EXPECT_EQ(span.UnitAt(c.Pixel, pixels, units), unit) << c.Pixel << " after " << factor;
            EXPECT_GE(span.Start, 0.0);
            EXPECT_LE(span.Start + span.Length, 1.0 + 1e-12);
        }
    }
    // Out beyond the whole comes back to it; in stops at the least part.
    TZoomSpan span;
    span.ZoomAt(4, 0.9, 0.0);
    // A quarter divided by 0.1 would be 2.5 long, so the span is held to the whole, although the
    // pointer is elsewhere this time.
    span.ZoomAt(0.1, 0.1, 0.0);
    EXPECT_TRUE(span.Whole());
    // A factor of 1000 would leave 0.001; the least length of 0.01 wins.
    span.ZoomAt(1000, 0.5, 0.01);
    EXPECT_DOUBLE_EQ(span.Length, 0.01);
}

TEST(ZoomSpanTest, PanningStaysInsideTheWhole)
{
    TZoomSpan span{0.25, 0.5};
    // The step is a fraction of the visible part, not of the whole: 0.25 of a length of 0.5 moves
    // Start by 0.125. The furthest Start is 1 - 0.5 = 0.5.
    span.Pan(0.25);
    EXPECT_DOUBLE_EQ(span.Start, 0.375);
    span.Pan(10);
    EXPECT_DOUBLE_EQ(span.Start, 0.5);
    span.Pan(-10);
    EXPECT_DOUBLE_EQ(span.Start, 0.0);
    TZoomSpan whole;
    whole.Pan(0.3);
    EXPECT_TRUE(whole.Whole());
}

TEST(ColourMapTest, GreyShowsThePixelAndTheMapsTheirPublishedEnds)
{
    const std::uint32_t orange = 0xFFFF8000u;
    EXPECT_EQ(ShownColour(cmGrey, orange), orange);
    EXPECT_EQ(ShownColour(cmViridis, 0xFF000000u), 0xFF440154u);
    EXPECT_EQ(ShownColour(cmViridis, 0xFFFFFFFFu), 0xFFFDE725u);
    EXPECT_EQ(ShownColour(cmMagma, 0xFF000000u), 0xFF000004u);
    EXPECT_EQ(ShownColour(cmMagma, 0xFFFFFFFFu), 0xFFFCFDBFu);
    // Colours go by their grey level.
    EXPECT_EQ(ShownColour(cmMagma, orange), ShownColour(cmMagma, 0xFF000000u | 0x010101u * Intensity255(orange)));
    EXPECT_EQ(ColourMapNames(), (std::vector<std::string>{"Grey", "Viridis", "Magma"}));
}

TEST(PicturePartTest, EachViewPixelShowsThePictureCellItsMappingNames)
{
    // 5 x 4 pixels, each its own colour.
    QImage picture(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgb(40 * x, 50 * y, 7));
    // Of the 5 columns this shows 1 to 3, and of the 4 rows the middle two.
    const TViewPart part{{0.2, 0.6}, {0.25, 0.5}};
    const int w = 9, h = 6;
    const QImage shown = RenderPart(picture, part, w, h, QRect(0, 0, w, h), cmGrey);
    ASSERT_EQ(shown.size(), QSize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int column = part.Across.UnitAt(x, w, 5);
            // Up counts from the bottom while image rows count from the top, so both the view row
            // and the picture row are turned over: y = 0 gives unit 2 and so row 1.
            const int row = 3 - part.Up.UnitAt(h - 1 - y, h, 4);
            ASSERT_EQ(shown.pixel(x, y), picture.pixel(column, row)) << x << "," << y;
        }
    // A piece of the view is the same piece of the whole view.
    const QImage piece = RenderPart(picture, part, w, h, QRect(3, 2, 4, 3), cmGrey);
    EXPECT_EQ(piece, shown.copy(3, 2, 4, 3));
    EXPECT_TRUE(RenderPart(picture, part, w, h, QRect(20, 20, 4, 3), cmGrey).isNull()) << "outside the view";
}

} // namespace
