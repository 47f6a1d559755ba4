/*
 * Draws sounds, pictures and block plots into small bitmaps in memory and checks the pixels that
 * come out. The signal tests fill a signal, draw it on a bitmap's canvas and probe single pixels
 * or collect the rows of a column that hold a colour. Long sounds are compared with a reference
 * drawing that reads each sample, so a quicker way of drawing must not change a pixel. The plot
 * tests share an image set up by their fixture and work out their positions from the height of its
 * font.
 */
#include "SignalsTest.h"
#include "core/Block.h"
#include "signals/DblPictureSignal.h"
#include "signals/PlotBlock.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"
#include "toolkit/Image.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

namespace {

// Pixels as ScanLine holds them: alpha, red, green, blue from the top byte down. Blue is the curve
// of a sound, grey and black the box and cross of an empty signal.
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kGrey = 0xFF808080u;

// Both coordinates must lie inside the bitmap; nothing here checks them.
std::uint32_t At(TBitmap& b, int x, int y)
{
    return b.ScanLine(y)[x];
}

// Rows of column x that hold the colour.
std::set<int> RowsOf(TBitmap& b, int x, std::uint32_t colour)
{
    // Comparing the whole set, not one pixel, also catches a line that is too long or drawn twice.
    std::set<int> rows;
    for (int y = 0; y < b.Height(); ++y)
        if (At(b, x, y) == colour)
            rows.insert(y);
    return rows;
}

// Rows, in any column, that hold the colour.
std::set<int> AllRowsOf(TBitmap& b, std::uint32_t colour)
{
    std::set<int> rows;
    for (int x = 0; x < b.Width(); ++x)
        for (int y : RowsOf(b, x, colour))
            rows.insert(y);
    return rows;
}

void FillWave(WaveSignal& wave, int count, std::int16_t value)
{
    // The length counts samples, not frames; for this mono sound the two are the same.
    wave.SetLength(count);
    wave.SetFormatMono16(8000);
    for (int i = 0; i < count; ++i)
        wave.Data()[i] = value;
}

// Samples that change at every frame, of both signs.
void FillNoise(WaveSignal& wave, int count, std::uint32_t seed)
{
    // Counts the samples of all channels, so a stereo caller passes twice its frames.
    wave.SetLength(count);
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The high half is taken because the low bits of such a generator repeat after short
        // periods.
        wave.Data()[i] = static_cast<std::int16_t>(seed >> 16);
    }
}

// The min-max columns of channel ch of a channels-channel sound in rect,
// every frame read: what the preview must draw.
void DrawFromSamples(TCanvas& canvas, const WaveSignal& wave, int channels, TRect r, int ch)
{
    canvas.Brush.Color = clWhite;
    canvas.FillRect(r);
    canvas.Pen.Color = RGB(0, 0, 255);
    // Samples of the channels alternate, so a frame is one sample of each.
    const long frames = wave.GetCount() / channels;
    // Frames to a pixel column, kept as a fraction: 513 frames over 300 columns give 1.71.
    // Rounding it would let the columns drift away from the sound towards the right.
    const double c = static_cast<double>(frames) / (r.Right - r.Left);
    const int mid = (r.Top + r.Bottom) / 2;
    // Pixels to one sample step, so that the 16-bit range just fills the height. At a height of
    // 60, a sample of 16384 lies about 15 pixels above the middle.
    const double e = (r.Bottom - r.Top) / 65535.0;
    // Frames are counted from column 0, not from r.Left, so the rectangle has to start at the left
    // edge, as it does in each call here.
    for (int x = r.Left; x < r.Right && static_cast<long>(c * x) < frames; ++x) {
        const long f0 = static_cast<long>(c * x);
        // A column ends one frame before the next begins, so no frame is read twice or missed. At
        // 1.71 frames a column, column 0 holds frame 0 and column 1 holds frames 1 and 2.
        const long f1 = std::min(static_cast<long>(c * (x + 1)) - 1, frames - 1);
        // The extremes start at the wrong ends of the range so that the first frame read replaces
        // both.
        std::int16_t lo = 32767;
        std::int16_t hi = -32768;
        for (long f = f0; f <= f1; ++f) {
            lo = std::min(lo, wave.Data()[f * channels + ch]);
            hi = std::max(hi, wave.Data()[f * channels + ch]);
        }
        const int y1 = static_cast<int>(mid - e * hi);
        const int y2 = static_cast<int>(mid - e * lo);
        canvas.MoveTo(x, y1);
        // A line leaves out its end point. When both ends fall on one row, the extra row makes
        // sure that a single pixel is drawn.
        canvas.LineTo(x, y1 == y2 ? y2 + 1 : y2);
    }
}

// Walks the size of a, so b must be at least as large.
bool SamePixels(TBitmap& a, TBitmap& b)
{
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (At(a, x, y) != At(b, x, y))
                return false;
    return true;
}

class PreviewTest : public SignalsTest {};

// The cross runs from corner to corner: on a 20 by 10 canvas the diagonals pass through (4, 2),
// (16, 2) and the middle (10, 5). The other probes lie between them. Each signal gets a new
// bitmap, so none can pass on what an earlier one drew.
TEST_F(PreviewTest, EmptySignalsShowAGreyBoxWithACross)
{
    WaveSignal wave(nullptr);
    StereoWaveSignal stereo(nullptr);
    PictureSignal picture(nullptr);
    TSignalBase* empties[] = {&wave, &stereo, &picture};
    for (TSignalBase* signal : empties) {
        TBitmap bitmap(20, 10);
        signal->Draw(bitmap.Canvas());
        EXPECT_EQ(At(bitmap, 0, 0), kBlack);
        EXPECT_EQ(At(bitmap, 10, 5), kBlack);
        EXPECT_EQ(At(bitmap, 4, 2), kBlack);
        EXPECT_EQ(At(bitmap, 16, 2), kBlack);
        EXPECT_EQ(At(bitmap, 10, 1), kGrey);
        EXPECT_EQ(At(bitmap, 2, 5), kGrey);
        EXPECT_EQ(At(bitmap, 18, 5), kGrey);
    }
}

TEST_F(PreviewTest, DrawWithoutACanvasUsesThePreviewCanvas)
{
    TBitmap preview(8, 8);
    WaveSignal wave(preview.Canvas());
    wave.Draw();
    EXPECT_EQ(At(preview, 4, 4), kBlack);
    EXPECT_EQ(At(preview, 4, 1), kGrey);
    // With neither a canvas of its own nor one passed in, drawing must do nothing; getting past
    // the call is the whole check.
    WaveSignal nowhere(nullptr);
    nowhere.Draw();
}

// 100 frames: a polyline through 100 points; with more than three pixels a
// frame each point also gets a circle.
TEST_F(PreviewTest, FewFramesAreAPolylineWithCirclesWhenSparse)
{
    WaveSignal wave(nullptr);
    FillWave(wave, 100, 16384);
    TBitmap narrow(200, 60);
    wave.Draw(narrow.Canvas());
    // 60 / 65535 * 16384 is just over 15, so the height is 14.9998, cut down to row 14.
    const int y = static_cast<int>(30 - 60 / 65535.0 * 16384);
    EXPECT_EQ(AllRowsOf(narrow, kBlue), std::set<int>{y});
    EXPECT_EQ(At(narrow, 0, y), kBlue);
    // Two pixels a frame put the last of the 100 points at x = 198. The line leaves out its end,
    // so 197 is the last blue column and 199 stays white.
    EXPECT_EQ(At(narrow, 197, y), kBlue);
    EXPECT_EQ(At(narrow, 199, y), kWhite);

    // 400 pixels for 100 frames make four a frame, past the limit of three, so the circles widen
    // the line to rows above and below it.
    TBitmap wide(400, 60);
    wave.Draw(wide.Canvas());
    const std::set<int> rows = AllRowsOf(wide, kBlue);
    EXPECT_EQ(*rows.begin(), y - 2);
    EXPECT_GE(*rows.rbegin(), y + 1);
}

TEST_F(PreviewTest, StereoShowsTwoEnvelopesOverTheWholeWidth)
{
    StereoWaveSignal stereo(nullptr);
    // 2000 samples are 1000 frames, ten to each of the 100 columns. The left channel changes sign
    // at every frame, so each column sees both extremes.
    stereo.SetLength(2000);
    for (int f = 0; f < 1000; ++f) {
        stereo.Data()[2 * f] = static_cast<std::int16_t>(f % 2 ? 32767 : -32767);
        stereo.Data()[2 * f + 1] = 0;
    }
    TBitmap bitmap(100, 100);
    stereo.Draw(bitmap.Canvas());
    // Upper half: full scale from its top; lower half: silence at its middle.
    std::set<int> rows = {75};
    // The upper half is 50 high with its middle at 25, so the extremes fall at 0.0004 and 49.9996,
    // cut to rows 0 and 49. Row 49 is the end that the line leaves out, hence 48.
    for (int y = 0; y <= 48; ++y)
        rows.insert(y);
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(RowsOf(bitmap, x, kBlue), rows) << x;
}

TEST_F(PreviewTest, LongSoundsDrawTheSamePixelsAsFromEverySample)
{
    // Columns that cut the summary's runs anywhere, a few frames per column
    // and many, a last run shorter than the others, and both channels.
    struct Case {
        int frames;
        int width;
        int channels;
    } cases[] = {{300000 + 37, 237, 1}, {100003, 499, 1}, {513, 300, 1}, {256 * 64, 64, 1}, {200001, 173, 2}};
    // The cases run from 1.71 frames a column (513 over 300) to about 1266 (300037 over 237), with
    // exactly 256 in the fourth.
    for (const Case& k : cases) {
        // The stereo signal derives from the mono one, so a single pointer type serves both.
        std::unique_ptr<WaveSignal> wave =
            k.channels == 2 ? std::make_unique<StereoWaveSignal>(nullptr) : std::make_unique<WaveSignal>(nullptr);
        FillNoise(*wave, k.frames * k.channels, static_cast<std::uint32_t>(k.frames));
        // Quiet, with loud frames at the first and last frame of every column
        // (louder in every other column) and here and there in between.
        std::int16_t* s = wave->Data();
        // Dividing by 256 leaves noise between -128 and 127, far below the loud frames, so one
        // loud frame missed or taken by the wrong column shows in the line's length.
        for (int i = 0; i < k.frames * k.channels; ++i)
            s[i] = static_cast<std::int16_t>(i % 4999 == 0 ? 20000 : s[i] / 256);
        // Must be the same quotient as in DrawFromSamples, or the loud frames would not sit on the
        // column edges.
        const double c = static_cast<double>(k.frames) / k.width;
        for (int x = 0; x < k.width; ++x) {
            const std::int16_t loud = x % 2 ? 30000 : 10000;
            for (int ch = 0; ch < k.channels; ++ch) {
                s[static_cast<long>(c * x) * k.channels + ch] = loud;
                // Where a column holds a single frame, as column 0 does with 513 frames over 300,
                // this replaces the positive value just written.
                s[(static_cast<long>(c * (x + 1)) - 1) * k.channels + ch] = static_cast<std::int16_t>(-loud);
            }
        }
        TBitmap drawn(k.width, 90);
        wave->Draw(drawn.Canvas());
        TBitmap expected(k.width, 90);
        if (k.channels == 1) {
            DrawFromSamples(*expected.Canvas(), *wave, 1, Rect(0, 0, k.width, 90), 0);
        } else {
            // The left channel takes the upper 45 rows and the right channel the lower 45.
            DrawFromSamples(*expected.Canvas(), *wave, 2, Rect(0, 0, k.width, 45), 0);
            DrawFromSamples(*expected.Canvas(), *wave, 2, Rect(0, 45, k.width, 90), 1);
        }
        // Not a fatal check, so the remaining sizes are still tried after a mismatch.
        EXPECT_TRUE(SamePixels(drawn, expected)) << k.frames << " frames in " << k.width;
    }
}

TEST_F(PreviewTest, APreviewFollowsSamplesChangedAfterItWasDrawn)
{
    WaveSignal wave(nullptr);
    FillNoise(wave, 100000, 7);
    TBitmap first(150, 60);
    // This drawing matters although its pixels are not looked at: whatever the signal keeps from
    // it must not survive the writes below.
    wave.Draw(first.Canvas());
    for (int i = 0; i < 100000; ++i)
        wave.Data()[i] = 0;
    TBitmap again(150, 60);
    wave.Draw(again.Canvas());
    for (int x = 0; x < 150; ++x)
        ASSERT_EQ(RowsOf(again, x, kBlue), std::set<int>{30}) << x;
}

// Both ends of each column's line fall on row 30, the middle of 60. That row is blue across the
// whole width, which leaves the other 59 rows with white in them.
TEST_F(PreviewTest, SilenceIsOnePixelAtMidHeightInEveryColumn)
{
    WaveSignal wave(nullptr);
    FillWave(wave, 1000, 0);
    TBitmap bitmap(100, 60);
    wave.Draw(bitmap.Canvas());
    for (int x = 0; x < 100; ++x)
        ASSERT_EQ(RowsOf(bitmap, x, kBlue), std::set<int>{30}) << x;
    const std::set<int> white = AllRowsOf(bitmap, kWhite);
    EXPECT_EQ(white.size(), 59u);
    EXPECT_EQ(white.count(30), 0u);
}

TEST_F(PreviewTest, PicturesAreStretchedOverTheCanvas)
{
    PictureSignal picture(nullptr);
    // Two pixels over 20 columns take ten each. The probes at 9 and 10 stand on either side of the
    // seam, so blended colours there would fail.
    auto bitmap = std::make_unique<TBitmap>(2, 1);
    bitmap->ScanLine(0)[0] = 0xFFFF0000u;
    bitmap->ScanLine(0)[1] = 0xFF0000FFu;
    picture.SetBitmap(std::move(bitmap));
    TBitmap canvas(20, 10);
    picture.Draw(canvas.Canvas());
    EXPECT_EQ(At(canvas, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(At(canvas, 9, 9), 0xFFFF0000u);
    EXPECT_EQ(At(canvas, 10, 0), 0xFF0000FFu);
    EXPECT_EQ(At(canvas, 19, 9), 0xFF0000FFu);
}

TEST_F(PreviewTest, DoublePictureDrawsEachPictureOnItsOwnCanvas)
{
    TBitmap first(4, 4);
    TBitmap second(4, 4);
    DblPictureSignal pair(first.Canvas(), second.Canvas());
    auto red = std::make_unique<TBitmap>(1, 1);
    red->ScanLine(0)[0] = 0xFFFF0000u;
    pair.SetBitmap(std::move(red));
    // The flag chooses the picture that is worked on. The red bitmap went in while the first was
    // chosen; drawing without a canvas must still draw both and put the flag back as it was.
    pair.m_bFirst = false;
    pair.Draw();
    EXPECT_FALSE(pair.m_bFirst);
    EXPECT_EQ(At(first, 2, 2), 0xFFFF0000u);
    EXPECT_EQ(At(second, 0, 0), kBlack); // no second picture yet: the cross
    EXPECT_EQ(At(second, 0, 2), kGrey);

    // Given a canvas, the pair draws only the chosen picture there.
    TBitmap other(4, 4);
    pair.m_bFirst = true;
    pair.Draw(other.Canvas());
    EXPECT_EQ(At(other, 3, 0), 0xFFFF0000u);
}

class PlotBlockTest : public SignalsTest {
protected:
    void SetUp() override
    {
        SignalsTest::SetUp();
        image.SetBounds(0, 0, 200, 100);
    }
    TBitmap& Pixels() { return image.Picture(); }
    // Follows the height of the image's font, so positions in these tests are worked out from it
    // and not written as fixed rows.
    int Margin() { return image.Canvas()->TextHeight("0") + 4; }
    // The margins as a canvas of this size shows them with the texts at their places.
    bool MarginsShow(const std::string& top, const std::string& bottom)
    {
        TBitmap expected(200, 100);
        TCanvas& c = *expected.Canvas();
        // The same font on both sides, or equal texts would give different pixels.
        c.Font = image.Canvas()->Font;
        if (!top.empty())
            c.TextOut(5, 2, top);
        if (!bottom.empty())
            c.TextOut(5, 100 - Margin() + 2, bottom);
        for (int y = 0; y < 100; ++y) {
            // Leaves out the band between the margins, where the curve and the grid lie.
            if (y >= Margin() && y < 100 - Margin())
                continue;
            for (int x = 0; x < 200; ++x)
                if (At(expected, x, y) != At(Pixels(), x, y))
                    return false;
        }
        return true;
    }
    TImage image;
};

TEST_F(PlotBlockTest, AGivenRangeIsWrittenInTheMargins)
{
    Block block(4);
    block[1] = 1.0;
    PlotBlock(block, &image, 0.0, 1.0, 0, 0);
    EXPECT_EQ(Pixels().Width(), 200);
    EXPECT_TRUE(MarginsShow("1", "0"));
    // Shows that the labels leave marks at all; without it the check above could pass with nothing
    // drawn on either side.
    EXPECT_FALSE(MarginsShow("", ""));

    // The label is appended to both numbers as it stands, so its leading space is what parts it
    // from them.
    std::snprintf(block.m_szYLabel, sizeof block.m_szYLabel, " dB");
    PlotBlock(block, &image, -0.5, 2.0, 0, 0);
    EXPECT_TRUE(MarginsShow("2 dB", "-0.5 dB"));
}

// {-1, 3} scaled to the data: symmetric to +-3 with the zero line in the middle, no labels.
TEST_F(PlotBlockTest, AutomaticScaleAroundZero)
{
    Block block(2);
    block[0] = -1.0;
    block[1] = 3.0;
    PlotBlock(block, &image, 0.0, 0.0, 0, 0);
    EXPECT_TRUE(MarginsShow("", ""));
    const int m = Margin();
    // The scale covers six units from 3 down to -3, with zero three units below the top. With a
    // margin of 20 the band is 60 high and the line lies at row 50.
    const int zero = m + static_cast<int>(3.0 * (100 - 2 * m) / 6.0);
    // The curve crosses zero a quarter of the way along, near x = 50, which falls between the
    // probes at 40 and 60.
    for (int x = 20; x < 180; x += 20)
        EXPECT_EQ(At(Pixels(), x, zero), kGrey) << x;
    // The curve starts at -1 (a sixth of the band below the zero line) and rises to the top.
    EXPECT_EQ(At(Pixels(), 0, m + static_cast<int>(4.0 * (100 - 2 * m) / 6.0)), kBlack);
    EXPECT_EQ(At(Pixels(), 198, m), kBlack);
}

TEST_F(PlotBlockTest, PowerSpectrumPlotsItsFirstHalf)
{
    Block block(64);
    block.m_eDomain = dmPower;
    for (int i = 0; i < 32; ++i)
        block[i] = i;
    // These would raise the top of the scale to 1000 and flatten the curve if the second half were
    // read.
    for (int i = 32; i < 64; ++i)
        block[i] = 1000.0;
    PlotBlock(block, &image, 0.0, 0.0, 0, 0);
    // The 32 elements stretch over 200 pixels in 31 steps, so element 30 lands at x = 193, one
    // unit of 31 below the top.
    const int m = Margin();
    // Element 31 is the top of the scale, at the right edge.
    EXPECT_EQ(At(Pixels(), static_cast<int>(30 * 200.0f / 31), m + static_cast<int>((100 - 2 * m) / 31.0)), kBlack);
}

TEST_F(PlotBlockTest, ManyElementsFillEachColumnFromMaximumToMinimum)
{
    // Five elements share each column, and as their signs alternate each column has both extremes
    // to join.
    Block block(1000);
    for (int i = 0; i < 1000; ++i)
        block[i] = i % 2 ? 1.0 : -1.0;
    PlotBlock(block, &image, -1.0, 1.0, 0, 0);
    const int m = Margin();
    for (int x = 0; x < 200; ++x) {
        ASSERT_EQ(At(Pixels(), x, m), kBlack) << x;
        ASSERT_EQ(At(Pixels(), x, 100 - m - 1), kBlack) << x;
    }
}

TEST_F(PlotBlockTest, GridLinesAndTheFrame)
{
    Block block(2);
    block[0] = 0.25;
    block[1] = 0.25;
    // Four parts across put the vertical lines at 50, 100 and 150; two parts down put one
    // horizontal line at half the band. The level curve at 0.25 runs below that line and clear of
    // the probes.
    PlotBlock(block, &image, 0.0, 1.0, 4, 2);
    const int m = Margin();
    const int band = 100 - 2 * m;
    EXPECT_EQ(At(Pixels(), 110, m + band / 4), kWhite); // inside, no silver fill
    EXPECT_EQ(At(Pixels(), 0, m + band / 4), 0xFFC0C0C0u); // the frame
    for (int x : {50, 100, 150})
        EXPECT_GT(RowsOf(Pixels(), x, kGrey).size(), 4u) << x; // dotted vertical lines
    int greyInRow = 0;
    for (int x = 0; x < 200; ++x)
        greyInRow += At(Pixels(), x, m + band / 2) == kGrey;
    // The three vertical lines alone could add only a few grey pixels to this row, so more than 40
    // means that a line runs along it.
    EXPECT_GT(greyInRow, 40); // the horizontal line
}

// The plotting runs in a child process, so the failed assertion ends that and not the test
// program. An empty block fails on its size, before the range check that stops a block of one
// element.
TEST(PlotBlockDeathTest, BlocksOfOneElementOrNoneAreRefused)
{
    TImage image;
    image.SetBounds(0, 0, 10, 10);
    EXPECT_DEATH(PlotBlock(Block(1), &image, 0, 1, 0, 0), "Assertion failed: kd < kf");
    EXPECT_DEATH(PlotBlock(Block(), &image, 0, 1, 0, 0), "Assertion failed: block.m_iSize");
}

} // namespace
