// Pixels after drawing, scan lines, BMP files and the clipboard.
#include "ToolkitFixture.h"
#include "core/Errors.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/Clipboard.h"
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Makes a name and no file; a test that writes to it removes the file at its end.
std::string TempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("tonalux_toolkit_" + name)).string();
}

// A file that cannot be opened gives an empty vector, which the size check in the round-trip test
// would catch.
std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The caller must know that at + 3 lies inside the vector. The top byte is made unsigned before
// the shift, because from 0x80 up it would not fit a signed int.
unsigned Le32(const std::vector<unsigned char>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<unsigned>(b[at + 3]) << 24);
}

// The image as rows of characters: '#' where the pixel has the colour, '.' elsewhere.
std::vector<std::string> Picture(TBitmap& bmp, TColor ink)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bmp.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bmp.Width(); ++x)
            row += bmp.Canvas()->Pixels(x, y) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(Color, ClassicValuesAndScanLinePixels)
{
    EXPECT_EQ(RGB(255, 0, 0), clRed);
    EXPECT_EQ(RGB(0, 0, 255), clBlue);
    EXPECT_EQ(GetGValue(RGB(1, 2, 3)), 2);
    // A TColor has red in its low byte, a scan line pixel has blue there and 0xFF on top. The same
    // colour is therefore 0x563412 as a TColor and 0xFF123456 as a pixel.
    EXPECT_EQ(ColorToPixel(RGB(0x12, 0x34, 0x56)), 0xFF123456u);
    EXPECT_EQ(PixelToColor(0xFF123456u), RGB(0x12, 0x34, 0x56));
}

TEST(Bitmap, ResizingKeepsOldPixelsAndMakesNewOnesWhite)
{
    TBitmap bmp;
    EXPECT_TRUE(bmp.Empty());
    bmp.SetSize(2, 2);
    bmp.Canvas()->SetPixel(1, 1, clRed);
    bmp.SetSize(3, 4);
    // The old pixel keeps its column and row although the rows have become longer. Reading one
    // past the right edge gives clNone and raises nothing.
    EXPECT_EQ(bmp.Canvas()->Pixels(1, 1), clRed);
    EXPECT_EQ(bmp.Canvas()->Pixels(2, 3), clWhite);
    EXPECT_EQ(bmp.Canvas()->Pixels(3, 0), clNone);
    // 2^20 each way makes 2^40 pixels, a product that would wrap to 0 in 32 bits. The size has to
    // be refused before the old pixels are given up.
    EXPECT_THROW(bmp.SetSize(1 << 20, 1 << 20), Exception);
    EXPECT_EQ(bmp.Canvas()->Pixels(1, 1), clRed);
    // A negative side empties the bitmap instead of raising.
    bmp.SetSize(-1, 5);
    EXPECT_TRUE(bmp.Empty());
    EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clNone);

    // A large one is made white on the pool, in pieces that cut rows.
    bmp.SetSize(3001, 701);
    // Counting whole rows finds a gap or an overlap error at any seam between the pieces, since a
    // single pixel left unset changes the sum.
    long white = 0;
    for (int y = 0; y < bmp.Height(); ++y)
        white += std::count(bmp.ScanLine(y), bmp.ScanLine(y) + bmp.Width(), 0xFFFFFFFFu);
    EXPECT_EQ(white, 3001L * 701);
}

TEST(Bitmap, SizingForOverwriteGivesTheSizeAndTellsTheChange)
{
    TBitmap bmp(2, 2);
    bmp.Canvas()->SetPixel(1, 1, clRed);
    int changes = 0;
    bmp.OnChange = [&] { ++changes; };
    // A refused size must leave the pixels as they were and report no change.
    EXPECT_THROW(bmp.SetSizeForOverwrite(1 << 20, 1 << 20), Exception);
    EXPECT_EQ(bmp.Canvas()->Pixels(1, 1), clRed);
    EXPECT_EQ(changes, 0);
    // The pixels are not looked at after this call; the size and the single report are what is
    // checked.
    bmp.SetSizeForOverwrite(5, 3);
    EXPECT_EQ(bmp.Width(), 5);
    EXPECT_EQ(bmp.Height(), 3);
    EXPECT_EQ(changes, 1);
    bmp.SetSizeForOverwrite(4, -1);
    EXPECT_TRUE(bmp.Empty());
}

TEST(Bitmap, ScanLinesAndCanvasSeeTheSamePixels)
{
    TBitmap bmp(4, 3);
    bmp.Canvas()->Brush.Color = clBlue;
    bmp.Canvas()->FillRect(Rect(0, 0, 2, 3));
    // The cast reads the row through a const bitmap, as code that may not change the picture
    // would.
    const std::uint32_t* row = static_cast<const TBitmap&>(bmp).ScanLine(2);
    EXPECT_EQ(row[1], ColorToPixel(clBlue));
    EXPECT_EQ(row[2], ColorToPixel(clWhite));
    // A write through the row pointer shows on the canvas with no further call.
    bmp.ScanLine(0)[3] = ColorToPixel(clLime);
    EXPECT_EQ(bmp.Canvas()->Pixels(3, 0), clLime);
    // Rows outside the bitmap raise here, whereas Pixels answers clNone.
    EXPECT_THROW(bmp.ScanLine(3), Exception);
    EXPECT_THROW(bmp.ScanLine(-1), Exception);
}

TEST(Canvas, LinesLeaveTheirEndPointAndRectanglesTheirRightAndBottomEdges)
{
    TBitmap bmp(6, 5);
    TCanvas& c = *bmp.Canvas();
    c.Pen.Color = clBlack;
    // The first line covers columns 0 to 4 and stops before 5. The second starts on column 5,
    // which fills the corner, and stops before row 4.
    c.MoveTo(0, 0);
    c.LineTo(5, 0);
    c.LineTo(5, 4);
    // The corner is the start of the second line.
    EXPECT_EQ(Picture(bmp, clBlack), (std::vector<std::string>{"######", ".....#", ".....#", ".....#", "......"}));
    EXPECT_EQ(c.PenPos().x, 5);
    EXPECT_EQ(c.PenPos().y, 4);

    TBitmap box(6, 5);
    box.Canvas()->Pen.Color = clRed;
    box.Canvas()->Brush.Color = clBlue;
    // The box covers columns and rows 1 to 4. The pen draws the outline and the brush fills the 2
    // by 2 pixels inside it.
    box.Canvas()->Rectangle(1, 1, 5, 5);
    EXPECT_EQ(Picture(box, clRed), (std::vector<std::string>{"......", ".####.", ".#..#.", ".#..#.", ".####."}));
    EXPECT_EQ(Picture(box, clBlue)[2], "..##..");
}

TEST(Canvas, FramesFillsAndDottedLines)
{
    TBitmap bmp(5, 4);
    TCanvas& c = *bmp.Canvas();
    c.Brush.Color = clGray;
    // The frame takes the brush's colour, not the pen's, and is one pixel wide.
    c.FrameRect(Rect(0, 0, 5, 4));
    EXPECT_EQ(Picture(bmp, clGray), (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));
    // With a clear brush FillRect paints nothing, so the inside of the frame stays white.
    c.Brush.Style = bsClear;
    c.FillRect(Rect(0, 0, 5, 4));
    EXPECT_EQ(c.Pixels(2, 2), clWhite);
    // Dots alternate pixel by pixel from the first one, so columns 0, 2 and 4 are set.
    c.Pen.Style = psDot;
    c.Pen.Color = clSilver;
    c.MoveTo(0, 1);
    c.LineTo(5, 1);
    EXPECT_EQ(Picture(bmp, clSilver)[1], "#.#.#");
    // A clear pen draws nothing but still moves the pen position to the end of the line.
    c.Pen.Style = psClear;
    c.MoveTo(0, 2);
    c.LineTo(5, 2);
    EXPECT_EQ(c.PenPos().x, 5);
    EXPECT_EQ(c.Pixels(1, 2), clWhite);
}

TEST(Canvas, EllipseTextAndStretchDrawPaintInsideTheirBoxes)
{
    TBitmap bmp(40, 30);
    TCanvas& c = *bmp.Canvas();
    c.Brush.Color = clLime;
    c.Pen.Color = clBlack;
    // The box covers 10 to 19. Its corner lies outside the curve and column 25 outside the box, so
    // both stay white.
    c.Ellipse(10, 10, 20, 20);
    EXPECT_EQ(c.Pixels(15, 15), clLime);
    EXPECT_EQ(c.Pixels(10, 10), clWhite);
    EXPECT_EQ(c.Pixels(25, 15), clWhite);

    TBitmap text(60, 20);
    TCanvas& t = *text.Canvas();
    // Letter sizes depend on the font in use, so they are checked by comparison and not by exact
    // numbers.
    EXPECT_GT(t.TextHeight("0"), 5);
    EXPECT_GT(t.TextWidth("Signal 1"), t.TextWidth("S"));
    t.TextOut(2, 2, "Signal 1");
    // Anything that is not white counts, smoothed edges included.
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            dark += t.Pixels(x, y) != clWhite;
    EXPECT_GT(dark, 5);
    EXPECT_EQ(t.PenPos().x, 2 + t.TextWidth("Signal 1"));

    TBitmap small(2, 1);
    small.Canvas()->SetPixel(0, 0, clRed);
    small.Canvas()->SetPixel(1, 0, clBlue);
    TBitmap big(4, 2);
    // Each source pixel becomes a block of 2 by 2 with a hard edge; blending would leave columns
    // that match neither colour.
    big.Canvas()->StretchDraw(Rect(0, 0, 4, 2), small);
    EXPECT_EQ(Picture(big, clRed), (std::vector<std::string>{"##..", "##.."}));
    EXPECT_EQ(Picture(big, clBlue), (std::vector<std::string>{"..##", "..##"}));
}

TEST(Canvas, DrawingOnABitmapOntoItselfReadsTheOldPixels)
{
    TBitmap bmp(2, 1);
    bmp.Canvas()->SetPixel(0, 0, clRed);
    // The picture moves one column to the right: its red pixel lands on column 1, and its second
    // pixel falls outside.
    bmp.Canvas()->Draw(1, 0, bmp);
    EXPECT_EQ(bmp.Canvas()->Pixels(1, 0), clRed);
}

TEST(Canvas, DrawingFromABitmapThatSharesThePixelsLeavesItAlone)
{
    TBitmap source(2, 1);
    source.Canvas()->SetPixel(0, 0, clRed);
    TBitmap target;
    target.Assign(source);
    // Drawing on target after Assign must not reach source, whose second pixel has to stay white.
    target.Canvas()->Draw(1, 0, source);
    EXPECT_EQ(target.Canvas()->Pixels(1, 0), clRed);
    EXPECT_EQ(source.Canvas()->Pixels(1, 0), clWhite);
}

TEST(BmpFile, RoundTripWrites24BitUncompressedPaddedRows)
{
    TBitmap bmp(3, 2);
    TCanvas& c = *bmp.Canvas();
    c.SetPixel(0, 0, RGB(10, 20, 30));
    // Stored third in the first row of the file, so its blue byte lies at 54 + 2 * 3 = 60.
    c.SetPixel(2, 1, RGB(200, 100, 50));
    const std::string path = TempPath("roundtrip.bmp");
    bmp.SaveToFile(path);

    std::vector<unsigned char> bytes = ReadAll(path);
    // The headers take 14 + 40 bytes. A row of 3 pixels has 9 bytes and is padded to 12, a
    // multiple of 4.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // The offsets are the header's fields: 2 file size, 10 start of the pixels, 18 width, 22
    // height, 28 bits per pixel, 30 compression.
    EXPECT_EQ(Le32(bytes, 2), bytes.size());
    EXPECT_EQ(Le32(bytes, 10), 54u);
    EXPECT_EQ(Le32(bytes, 18), 3u);
    EXPECT_EQ(Le32(bytes, 22), 2u);
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(Le32(bytes, 30), 0u);
    // Bottom row first, blue green red.
    EXPECT_EQ(bytes[54 + 6], 50);
    EXPECT_EQ(bytes[54 + 7], 100);
    EXPECT_EQ(bytes[54 + 8], 200);

    TBitmap back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Width(), 3);
    EXPECT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Canvas()->Pixels(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(back.Canvas()->Pixels(2, 1), RGB(200, 100, 50));
    EXPECT_EQ(back.Canvas()->Pixels(1, 0), clWhite);
    std::remove(path.c_str());
}

TEST(BmpFile, ReadsOtherDepthsThatQtReads)
{
    // This file stores palette indexes, so loading has to look the colours up: index 1 is yellow
    // everywhere except at (0, 1), which has index 0, black.
    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorCount(2);
    indexed.setColor(0, qRgb(0, 0, 0));
    indexed.setColor(1, qRgb(255, 255, 0));
    indexed.fill(1);
    indexed.setPixel(0, 1, 0);
    const std::string path = TempPath("indexed.bmp");
    ASSERT_TRUE(indexed.save(QString::fromStdString(path), "BMP"));
    TBitmap bmp;
    bmp.LoadFromFile(path);
    EXPECT_EQ(bmp.Canvas()->Pixels(0, 1), clBlack);
    EXPECT_EQ(bmp.Canvas()->Pixels(1, 1), clYellow);
    std::remove(path.c_str());
}

TEST(BmpFile, UnreadableFilesRaiseAndLeaveTheBitmapAlone)
{
    TBitmap bmp(2, 2);
    bmp.Canvas()->SetPixel(0, 0, clRed);
    EXPECT_THROW(bmp.LoadFromFile(TempPath("missing.bmp")), Exception);
    const std::string junk = TempPath("junk.bmp");
    // The signature is right but the text has just 20 bytes. The 14-byte file header fits and the
    // next header, starting at byte 14, is cut short, which is the place the message names.
    std::ofstream(junk) << "BM this is no bitmap";
    try {
        bmp.LoadFromFile(junk);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "damaged at byte 14");
    }
    // Checked after both failed loads: size and pixels must still be the old ones.
    EXPECT_EQ(bmp.Width(), 2);
    EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clRed);
    EXPECT_THROW(bmp.SaveToFile("/nonexistent-folder/x.bmp"), Exception);
    std::remove(junk.c_str());
}

using ClipboardTest = ToolkitTest;

TEST_F(ClipboardTest, HoldsACopyOfABitmap)
{
    TBitmap bmp(3, 3);
    TBitmap out;
    // With no bitmap on the clipboard, GetBitmap answers false instead of raising.
    EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
    EXPECT_FALSE(Clipboard()->GetBitmap(out));
    bmp.Canvas()->SetPixel(1, 1, clRed);
    Clipboard()->Assign(bmp);
    // Changing the original after Assign must not reach the clipboard, so red is still expected
    // below.
    bmp.Canvas()->SetPixel(1, 1, clBlue);
    EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    ASSERT_TRUE(Clipboard()->GetBitmap(out));
    EXPECT_EQ(out.Canvas()->Pixels(1, 1), clRed);
}

TEST(Bitmap, AssignCopiesAndChangesAreReported)
{
    TBitmap a(2, 2), b;
    int changes = 0;
    // Assign counts once and LineTo once. MoveTo draws nothing, and the changes to a are not
    // reported to b's handler.
    b.OnChange = [&] { ++changes; };
    a.Canvas()->SetPixel(0, 0, clRed);
    b.Assign(a);
    a.Canvas()->SetPixel(0, 0, clBlue);
    EXPECT_EQ(b.Canvas()->Pixels(0, 0), clRed);
    b.Canvas()->MoveTo(0, 1);
    b.Canvas()->LineTo(2, 1);
    EXPECT_EQ(changes, 2);
}

} // namespace

// Pictures beyond the painter's fixed-point steps (a one-hour spectrogram is
// 155037 columns) are stretched without wrapping: every drawn pixel shows the
// source pixel under its centre. Each source pixel holds its own index along
// the long side.
TEST(Canvas, StretchDrawOfAVeryLargePictureShowsThePixelUnderEachCentre)
{
    struct Case {
        int sourceWidth, sourceHeight, targetWidth, targetHeight;
    };
    // A wide picture made smaller, a tall one made larger across and smaller down, and a single
    // row made larger both ways.
    for (const Case& c : {Case{155037, 3, 320, 5}, Case{2, 70001, 3, 216}, Case{40000, 1, 90001, 2}}) {
        SCOPED_TRACE(std::to_string(c.sourceWidth) + " x " + std::to_string(c.sourceHeight));
        const bool wide = c.sourceWidth > c.sourceHeight;
        TBitmap source(c.sourceWidth, c.sourceHeight);
        // The index sits in the 24 colour bits below the alpha byte; the largest here, 155036,
        // fits easily.
        for (int y = 0; y < c.sourceHeight; ++y)
            for (int x = 0; x < c.sourceWidth; ++x)
                source.ScanLine(y)[x] = 0xFF000000u | (wide ? x : y);
        TBitmap target(c.targetWidth, c.targetHeight);
        target.Canvas()->StretchDraw(Rect(0, 0, c.targetWidth, c.targetHeight), source);
        const int along = wide ? c.targetWidth : c.targetHeight;
        const int sourceAlong = wide ? c.sourceWidth : c.sourceHeight;
        // Every seventh pixel is sampled, in the last row or column of the target.
        for (int t = 0; t < along; t += 7) {
            const std::uint32_t pixel =
                wide ? target.ScanLine(c.targetHeight - 1)[t] : target.ScanLine(t)[c.targetWidth - 1];
            // The centre of pixel t is t + 0.5; doubling both sides keeps the sum in whole
            // numbers. For t = 0 with 155037 columns on 320 it is 155037 / 640 = 242. The product
            // needs 64 bits: in the 90001 case it passes 7,000,000,000.
            ASSERT_EQ(pixel & 0xFFFFFFu, static_cast<std::uint32_t>((2LL * t + 1) * sourceAlong / (2LL * along))) << t;
        }
    }
}
