/*
 * Checks the picture filters (smoothing, median, echo and profile), mostly on tiny grey pictures
 * whose results can be worked out by hand. Source writes levels into a picture, Run makes one page
 * of the filter dialog active and processes it, and ResultLevels reads the outcome back as plain
 * numbers. The active page decides which filter runs, and its fields give the settings. Smoothing,
 * median and profile turn 255 into 254 and 128 into 127, which fits v * 255 / 256 cut to a whole
 * number, while the echo scales its brightest pixel to 255.
 */
#include "proc/ProcFixture.h"

#include "support/PlainMedian.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "core/ThreadPool.h"
#include "proc/filters/FilterControls.h"
#include "proc/filters/FilterProc.h"
#include "proc/filters/PictureFilters.h"
#include "proc/frame/Progress.h"
#include "proc/kernels/MorphCoeffs.h"
#include "toolkit/Bitmap.h"

namespace {

using Levels = std::vector<std::vector<int>>;

class FilterProcTest : public ProcTest {
protected:
    // There must be at least one row, and the rows must be as long as the first, which sets the
    // width. Multiplying a level by 0x010101 copies it into red, green and blue, so 128 becomes
    // 0x808080. The two scales are fixed values that tests look for in the result.
    void Source(const Levels& rows)
    {
        source = MakePicture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 0);
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                source->GetBitmap()->ScanLine(static_cast<int>(y))[x] =
                    0xFF000000u | static_cast<std::uint32_t>(rows[y][x]) * 0x010101u;
        source->m_dTimeScale = 0.25;
        source->m_dFreqScale = 40.0;
    }

    // The result outlives the run: after a refused echo it still holds what an earlier run in the
    // same test put there.
    bool Run(TTabSheet& page)
    {
        filter.FiltersPageControl.SetActivePage(&page);
        FilterProc proc(source.get(), &result, common, filter, *profileCurve);
        return proc.Process().HoldsResult();
    }

    // Reads the blue channel once the pixel has been checked to be grey. The check is an EXPECT
    // because a fatal ASSERT can't be used in a function that returns a value.
    Levels ResultLevels()
    {
        Levels rows(result.GetHeight(), std::vector<int>(result.GetWidth()));
        for (int y = 0; y < result.GetHeight(); ++y)
            for (int x = 0; x < result.GetWidth(); ++x) {
                const std::uint32_t p = PixelAt(result, x, y);
                EXPECT_TRUE(Red(p) == Green(p) && Green(p) == Blue(p));
                rows[y][x] = Blue(p);
            }
        return rows;
    }

    void SetSmoothing(const char* front1, const char* back1, const char* front2, const char* back2)
    {
        filter.FrontSmoothEdit1.SetText(front1);
        filter.BackSmoothEdit1.SetText(back1);
        filter.FrontSmoothEdit2.SetText(front2);
        filter.BackSmoothEdit2.SetText(back2);
    }

    std::unique_ptr<PictureSignal> source;
    PictureSignal result{nullptr};
};

TEST_F(FilterProcTest, SmoothWithZeroCoefficientsCopiesTheBrightness)
{
    Source({{255, 0, 128}, {128, 255, 0}});
    // Coefficient 0 keeps nothing of the previous level, so the output follows the input in both
    // directions.
    SetSmoothing("0", "0", "0", "0");
    for (int direction : {0, 1}) {
        filter.FiltSmoothDir.SetItemIndex(direction);
        ASSERT_TRUE(Run(filter.SmoothTabSheet));
        EXPECT_EQ(ResultLevels(), (Levels{{254, 0, 127}, {127, 254, 0}})) << direction;
        EXPECT_EQ(result.m_dTimeScale, 0.25);
        EXPECT_EQ(result.m_dFreqScale, 40.0);
    }
}

TEST_F(FilterProcTest, SmoothRisesFastAndFallsSlowly)
{
    // Along time each row is one line; along frequency each column, read upwards.
    Source({{0, 255, 255, 0, 0}});
    // The numbers fit coefficients of 0.1 on the rise and 0.9 on the fall, each the share kept of
    // the previous level: 254 * 0.9 = 228.6, then 228.6 * 0.1 + 254 * 0.9 = 251.5, then 251.5 *
    // 0.9 = 226.3, and at last 203.7.
    ASSERT_TRUE(Run(filter.SmoothTabSheet));
    EXPECT_EQ(ResultLevels(), (Levels{{0, 228, 251, 226, 203}}));

    Source({{0}, {0}, {255}, {255}, {0}});
    filter.FiltSmoothDir.SetItemIndex(1);
    ASSERT_TRUE(Run(filter.SmoothTabSheet));
    // The line starts at the bottom row, so the same five numbers appear in reverse.
    EXPECT_EQ(ResultLevels(), (Levels{{203}, {226}, {251}, {228}, {0}}));
}

TEST_F(FilterProcTest, SmoothCoefficientsMoveFromFirstToLastLine)
{
    // First row follows its input (0, 0), the last holds nothing back on the rise (1, 1).
    Source({{0, 255}, {0, 255}});
    // Coefficient 1 keeps the previous level whole, so the last row stays at its starting 0
    // although its input rises to 255. The first row, with 0, goes to 254 at once.
    SetSmoothing("0", "0", "1", "1");
    ASSERT_TRUE(Run(filter.SmoothTabSheet));
    EXPECT_EQ(ResultLevels(), (Levels{{0, 254}, {0, 0}}));

    SetSmoothing("1.5", "0.5", "0.5", "-2");
    ASSERT_TRUE(Run(filter.SmoothTabSheet));
    // A coefficient out of range doesn't stop the run. It is set to the nearest limit with one
    // message, so 1.5 and -2 give two messages, and the valid 0.5 stays as typed.
    ASSERT_EQ(platform.Messages.size(), 2u);
    for (const TRecordedMessage& message : platform.Messages)
        EXPECT_EQ(message.Text, "Smoothing coefficient must be in the range from 0 to 1");
    EXPECT_EQ(filter.FrontSmoothEdit1.Text(), "1");
    EXPECT_EQ(filter.BackSmoothEdit2.Text(), "0");
    EXPECT_EQ(filter.BackSmoothEdit1.Text(), "0.5");
}

// The kernel alone, given a record and the signals, without a control.
TEST_F(FilterProcTest, TheFiltersTakeARecordAndSignalsAlone)
{
    struct KernelCase {
        const char* name;
        TFilterSettings settings;
        Levels expected; // empty: refused, the result untouched
        std::string message;
    };
    const auto of = [](TFilterKind kind) {
        TFilterSettings settings;
        settings.kind = kind;
        return settings;
    };
    TFilterSettings smooth = of(TFilterKind::Smooth);
    smooth.smooth.columns = true;
    TFilterSettings median = of(TFilterKind::Median);
    // In a window of 3 by 1 the lone white pixel is outvoted by two black ones and disappears.
    median.median = {3, 1};
    TFilterSettings echo = of(TFilterKind::Echo);
    echo.echo = {1, 0, 1, 0};
    const KernelCase cases[] = {
        {"smooth", smooth, {{0, 0, 254, 0}}, ""},     {"median", median, {{0, 0, 0, 0}}, ""},
        {"echo", echo, {{0, 255, 255, 0}}, ""},       {"one pixel", of(TFilterKind::Median), {}, "Nothing to be done."},
        {"no filter", of(TFilterKind::None), {}, ""},
    };
    for (const KernelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Source({{0, 0, 255, 0}});
        // Removes the picture of the previous case, so the null check below speaks for this case
        // alone.
        result.SetBitmap(nullptr);
        TNoProgress progress;
        // A refusal comes back as text in the outcome, and showing it is left to the caller.
        const TOutcome outcome = FilterPicture(*source, result, c.settings, *profileCurve, progress);
        EXPECT_EQ(outcome.HoldsResult(), !c.expected.empty());
        EXPECT_EQ(outcome.Message, c.message);
        if (c.expected.empty()) {
            EXPECT_EQ(result.GetBitmap(), nullptr);
            continue;
        }
        EXPECT_EQ(ResultLevels(), c.expected);
        EXPECT_EQ(result.m_dFreqScale, 40.0);
    }
    EXPECT_TRUE(platform.Messages.empty()) << "the kernel shows nothing";
}

TEST_F(FilterProcTest, MedianOfTheWindowWithBlackOutside)
{
    Source(Levels(3, std::vector<int>(3, 255)));
    filter.FiltMedianXEdit.SetText("3");
    filter.FiltMedianYEdit.SetText("3");
    ASSERT_TRUE(Run(filter.MedianTabSheet));
    // At a corner 5 of the 9 window pixels lie outside and count as black, so the middle value is
    // black. At the middle of an edge 6 of the 9 are white, and white wins.
    EXPECT_EQ(ResultLevels(), (Levels{{0, 254, 0}, {254, 254, 254}, {0, 254, 0}}));

    Source({{0, 0, 0}, {0, 255, 0}, {0, 0, 0}});
    ASSERT_TRUE(Run(filter.MedianTabSheet));
    EXPECT_EQ(ResultLevels(), Levels(3, std::vector<int>(3, 0))) << "a single white pixel goes";

    // A window of 2 acts as 3; 1 x 3 filters each column.
    Source({{0, 255, 255, 0, 255}});
    filter.FiltMedianXEdit.SetText("2");
    filter.FiltMedianYEdit.SetText("1");
    ASSERT_TRUE(Run(filter.MedianTabSheet));
    // The black pixel between two white ones is filled, while the last pixel sees 0, 255 and the
    // black outside, and turns black.
    EXPECT_EQ(ResultLevels(), (Levels{{0, 254, 254, 254, 0}}));
    Source({{255}, {255}, {0}, {255}});
    filter.FiltMedianXEdit.SetText("1");
    filter.FiltMedianYEdit.SetText("3");
    ASSERT_TRUE(Run(filter.MedianTabSheet));
    EXPECT_EQ(ResultLevels(), (Levels{{254}, {254}, {254}, {0}}));
}

TEST_F(FilterProcTest, MedianRefusesWindowsOutsideItsRange)
{
    Source({{255, 0, 255}});
    struct Window {
        const char* x;
        const char* y;
        const char* message;
    };
    // A window of 1 by 1 is within the range but would change no pixel, hence its own message. The
    // area of 65536 by 65536 is 2^32, which wraps to 0 in 32 bits, so the sides must be checked
    // one by one and not through their product.
    const Window windows[] = {
        {"1", "1", "Nothing to be done."},
        {"0", "5", "Median window must be in the range from 1 to 999"},
        {"3", "-2", "Median window must be in the range from 1 to 999"},
        {"1000", "1", "Median window must be in the range from 1 to 999"},
        {"65536", "65536", "Median window must be in the range from 1 to 999"},
    };
    for (const Window& w : windows) {
        platform.Messages.clear();
        filter.FiltMedianXEdit.SetText(w.x);
        filter.FiltMedianYEdit.SetText(w.y);
        EXPECT_FALSE(Run(filter.MedianTabSheet)) << w.x << " x " << w.y;
        ASSERT_EQ(platform.Messages.size(), 1u);
        EXPECT_EQ(platform.Messages[0].Text, w.message);
        EXPECT_EQ(result.GetBitmap(), nullptr);
    }
    // Text that is not a number ends in an exception, not in a message.
    filter.FiltMedianXEdit.SetText("abc");
    EXPECT_THROW(Run(filter.MedianTabSheet), EConvertError);
}

TEST_F(FilterProcTest, FastMedianEqualsTheSortOfEachWindow)
{
    // The pixels are random colours, not greys, so the brightness taken from a colour has to agree
    // with the reference as well.
    source = MakePicture(61, 37, 0);
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 61; ++x)
            source->GetBitmap()->ScanLine(y)[x] = 0xFF000000u | (static_cast<std::uint32_t>(Random31()) & 0xFFFFFFu);
    const std::pair<int, int> windows[] = {{1, 3}, {7, 1}, {3, 7}, {25, 25}};
    SetThreadCount(3);
    for (const auto& [X, Y] : windows) {
        filter.FiltMedianXEdit.SetText(std::to_string(X));
        filter.FiltMedianYEdit.SetText(std::to_string(Y));
        ASSERT_TRUE(Run(filter.MedianTabSheet));
        const std::vector<std::uint8_t> expected = PlainMedianLevels(*source, X, Y);
        // Mismatches are counted, which gives one failure per window in place of up to 61 * 37 =
        // 2257.
        int differing = 0;
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 61; ++x)
                differing += Blue(PixelAt(result, x, y)) != expected[static_cast<std::size_t>(y) * 61 + x];
        EXPECT_EQ(differing, 0) << X << " x " << Y;
    }
    SetThreadCount(0);
}

TEST_F(FilterProcTest, EchoAddsShiftedFadingCopies)
{
    Levels rows(2, std::vector<int>(40, 0));
    rows[0][10] = rows[1][10] = 200;
    Source(rows);
    filter.FiltEchoFade.SetText("0");
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    Levels expected(2, std::vector<int>(40, 0));
    // The default is three copies, each 8 pixels further to the right. Without fading all four
    // spots stay at 200, which is then scaled to 255.
    for (int x : {10, 18, 26, 34})
        expected[0][x] = expected[1][x] = 255;
    EXPECT_EQ(ResultLevels(), expected);

    filter.FiltEchoFade.SetText("264"); // only the low 8 bits: 8
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    // What is already drawn fades before each new copy is added. The original thus fades three
    // times by 8, to 176, and the last copy not at all, which makes it the brightest.
    const std::vector<int> row = ResultLevels()[0];
    EXPECT_EQ(row[34], 255);
    EXPECT_LT(row[10], row[18]);
    EXPECT_LT(row[18], row[26]);
    EXPECT_LT(row[26], row[34]);
}

TEST_F(FilterProcTest, EchoCopiesFarOutsideOnlyFade)
{
    Source({{200, 100}});
    // Two shifts of 2000000000 come to 4000000000, more than a 32-bit int holds. A position that
    // wrapped round could land back inside the picture, and the expected levels rule that out.
    filter.FiltEchoXEdit.SetText("2000000000");
    filter.FiltEchoYEdit.SetText("-2000000000");
    filter.FiltEchoFade.SetText("0");
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    EXPECT_EQ(ResultLevels(), (Levels{{255, 127}}));

    filter.FiltEchoFade.SetText("8");
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    EXPECT_EQ(ResultLevels(), (Levels{{255, 110}})) << "(100 - 24) / (200 - 24)";
}

TEST_F(FilterProcTest, EchoCopiesThatLieOutsideOnlyFade)
{
    // From the second copy on every shift lies outside: copies 2 .. 25 only fade.
    Source({{0, 200, 0, 0, 0, 0, 0, 0, 0, 0}});
    // With a shift of 8 the first copy lands in column 1 + 8 = 9, the last one, and the second
    // would be at 17, beyond the width of 10.
    filter.FiltEchoNum.SetText("25");
    filter.FiltEchoFade.SetText("0");
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    EXPECT_EQ(ResultLevels(), (Levels{{0, 255, 0, 0, 0, 0, 0, 0, 0, 255}}));

    // 200/256 faded 25 times by 8/256 is black; the copy, faded 24 times, is not.
    filter.FiltEchoFade.SetText("8");
    // After 24 fades the copy is down to 200 - 192 = 8, and as the brightest pixel left it is
    // scaled up to 255.
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    EXPECT_EQ(ResultLevels(), (Levels{{0, 0, 0, 0, 0, 0, 0, 0, 0, 255}}));
}

TEST_F(FilterProcTest, EchoCountsBeyondTheSpinnerAreRefused)
{
    Source({{0, 200, 0, 0}});
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    const Levels before = ResultLevels();
    // With a shift of 0 no copy leaves the picture, so only the check on the count holds back
    // 99999999 of them.
    filter.FiltEchoXEdit.SetText("0");
    for (const char* count : {"0", "-3", "26", "99999999"}) {
        filter.FiltEchoNum.SetText(count);
        EXPECT_FALSE(Run(filter.EchoFiltSheet)) << count;
        ASSERT_NE(platform.LastMessage(), nullptr);
        EXPECT_EQ(platform.LastMessage()->Text, "Copies must be in the range from 1 to 25") << count;
        EXPECT_EQ(ResultLevels(), before) << count;
    }
    filter.FiltEchoNum.SetText("many");
    EXPECT_THROW(Run(filter.EchoFiltSheet), EConvertError);
}

TEST_F(FilterProcTest, ProfileScalesAlongTimeOrFrequency)
{
    Source({{255, 128, 255}, {128, 255, 0}, {255, 255, 255}});
    ASSERT_TRUE(Run(filter.TabSheet1));
    EXPECT_EQ(ResultLevels(), (Levels{{254, 127, 254}, {127, 254, 0}, {254, 254, 254}})) << "the default is 1";

    // The curve falls from 1 at entry 0 to 0 at entry 99. The middle of three pixels lies at 49.5,
    // between 0.505 and 0.495, and gets 0.5, so 254 becomes 127. Either entry alone would give 128
    // or 125.
    for (int k = 0; k < 100; ++k)
        (*profileCurve)[k] = 1.0 - k / 99.0;
    filter.FiltEnvDirection.SetItemIndex(1);
    ASSERT_TRUE(Run(filter.TabSheet1));
    // Along frequency, entry 0 belongs to the bottom row, so the top row goes black. Along time it
    // belongs to the left column.
    EXPECT_EQ(ResultLevels(), (Levels{{0, 0, 0}, {63, 127, 0}, {254, 254, 254}}));
    filter.FiltEnvDirection.SetItemIndex(0);
    ASSERT_TRUE(Run(filter.TabSheet1));
    EXPECT_EQ(ResultLevels(), (Levels{{254, 63, 0}, {127, 127, 0}, {254, 127, 0}}));

    // One pixel wide: offset 0 only.
    Source({{255}, {255}});
    ASSERT_TRUE(Run(filter.TabSheet1));
    EXPECT_EQ(ResultLevels(), (Levels{{254}, {254}}));
}

TEST_F(FilterProcTest, LinesLeftOutByEscAreBlack)
{
    // One thread: the median polls Esc after every row.
    SetThreadCount(1);
    Source(Levels(3, std::vector<int>(4, 255)));
    for (TTabSheet* page : {&filter.SmoothTabSheet, &filter.MedianTabSheet, &filter.TabSheet1}) {
        // The first row is finished before the first poll. Rows that are not reached come out
        // black and are not copied from the white source.
        platform.PressEscAtPoll(1);
        ASSERT_TRUE(Run(*page));
        const Levels levels = ResultLevels();
        EXPECT_EQ(levels[1], std::vector<int>(4, 0));
        EXPECT_EQ(levels[2], std::vector<int>(4, 0));
    }
    SetThreadCount(0);
}

TEST_F(FilterProcTest, EscStopsTheEchoBetweenCopies)
{
    Levels rows(1, std::vector<int>(40, 0));
    rows[0][10] = 200;
    Source(rows);
    filter.FiltEchoNum.SetText("25");
    filter.FiltEchoFade.SetText("0");
    // Of the 25 copies three would fall inside the 40 columns, at 18, 26 and 34. Esc at the second
    // poll lets two of them through, and the picture so far still counts as a result.
    platform.PressEscAtPoll(2);
    ASSERT_TRUE(Run(filter.EchoFiltSheet));
    const std::vector<int> row = ResultLevels()[0];
    EXPECT_EQ(row[10], 255);
    EXPECT_EQ(row[18], 255);
    EXPECT_EQ(row[26], 255);
    EXPECT_EQ(row[34], 0);
}

TEST_F(FilterProcTest, EmptySourceGivesNoResult)
{
    source = std::make_unique<PictureSignal>(nullptr);
    for (TTabSheet* page : {&filter.SmoothTabSheet, &filter.MedianTabSheet, &filter.EchoFiltSheet, &filter.TabSheet1}) {
        platform.Messages.clear();
        EXPECT_FALSE(Run(*page));
        EXPECT_EQ(LastMessage(), "Error: Empty data!");
    }
    // A bitmap without any pixels is the second kind of empty source, next to having no bitmap,
    // and gives no result either.
    source->SetBitmapAndScales(std::make_unique<TBitmap>(), 1.0, 1.0);
    EXPECT_FALSE(Run(filter.EchoFiltSheet));
    EXPECT_EQ(result.GetBitmap(), nullptr);
}

} // namespace
