/*
 * Checks the blending of two pictures against grey levels worked out by hand. Load() puts both
 * bitmaps into pair, Run() fills the weight curve with one constant and sends the pair through the
 * processor, and ResultLevels() reads the result back row by row from the top. The weight belongs
 * to the taller picture, or to Image 1 when the heights are equal. The blend is then scaled so
 * that its brightest level becomes 255, with fractions cut off, and the expected numbers include
 * that step.
 */
#include "proc/ProcFixture.h"

#include "proc/kernels/MorphCoeffs.h"
#include "proc/morphing/MorphControls.h"
#include "proc/morphing/MorphProc.h"
#include "proc/morphing/PictureMorph.h"
#include "proc/frame/Progress.h"
#include "signals/DblPictureSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>

namespace {

// A bitmap of grey levels given row by row from the top.
std::unique_ptr<TBitmap> GreyBitmap(const std::vector<std::vector<int>>& rows)
{
    // The width comes from the first row, so there must be at least one row, and none may be
    // longer than the first.
    auto bitmap = std::make_unique<TBitmap>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    // Multiplying a level from 0 to 255 by 0x010101 copies it into red, green and blue.
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            bitmap->ScanLine(static_cast<int>(y))[x] = 0xFF000000u | static_cast<std::uint32_t>(rows[y][x]) * 0x010101u;
    return bitmap;
}

std::vector<std::vector<int>> Uniform(int width, int height, int level)
{
    return std::vector<std::vector<int>>(height, std::vector<int>(width, level));
}

class MorphProcTest : public ProcTest {
protected:
    // Both pictures given (null: none loaded).
    void Load(std::unique_ptr<TBitmap> first, std::unique_ptr<TBitmap> second)
    {
        // m_bFirst selects the picture that SetBitmap() fills, so it has to change between the two
        // calls; it is left false.
        pair.m_bFirst = true;
        pair.SetBitmap(std::move(first));
        pair.m_bFirst = false;
        pair.SetBitmap(std::move(second));
    }

    bool Run(int style, double weight)
    {
        morph.MorphStyleComboBox.SetItemIndex(style);
        morphCurve->Fill(weight);
        MorphProc proc(&pair, &result, common, morph, *morphCurve);
        return proc.Process().HoldsResult();
    }

    std::vector<std::vector<int>> ResultLevels()
    {
        std::vector<std::vector<int>> rows(result.GetHeight(), std::vector<int>(result.GetWidth()));
        for (int y = 0; y < result.GetHeight(); ++y)
            for (int x = 0; x < result.GetWidth(); ++x) {
                const std::uint32_t p = PixelAt(result, x, y);
                EXPECT_TRUE(Red(p) == Green(p) && Green(p) == Blue(p));
                rows[y][x] = Blue(p);
            }
        return rows;
    }

    DblPictureSignal pair{nullptr, nullptr};
    PictureSignal result{nullptr};
};

// The kernel alone, given a record and the signals, without a control: the
// shorter picture kept at the bottom, half of each.
TEST_F(MorphProcTest, TheBlendTakesARecordAndSignalsAlone)
{
    // The bottom row blends to (200 + 40) / 2 = 120 and becomes 255. Above the one-row picture
    // only 200 / 2 = 100 is left, and 100 * 255 / 120 = 212.5 gives 212.
    Load(GreyBitmap(Uniform(3, 2, 200)), GreyBitmap(Uniform(2, 1, 40)));
    morphCurve->Fill(0.5);
    TNoProgress progress;
    const TOutcome outcome =
        MorphPictures(pair, result, TMorphSettings{.style = msAdd, .interpolate = false}, *morphCurve, progress);
    EXPECT_EQ(outcome.Kind, TOutcomeKind::Produced);
    EXPECT_EQ(ResultLevels(), (std::vector<std::vector<int>>{{212, 212, 212}, {255, 255, 255}}));
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(MorphProcTest, WeightBlendsThePicturesColumnByColumn)
{
    struct Case {
        int style;
        double weight;
        std::vector<int> row; // every row of the result
    };
    // Image 1: 100 | 200, Image 2: 60 | 60.
    const Case cases[] = {
        {0, 1.0, {127, 255}}, // Image 1 rescaled
        {0, 0.0, {255, 255}}, // Image 2 rescaled
        {0, 0.5, {156, 255}}, // averages 80 and 130
        {1, 0.5, {180, 255}}, // geometric means 77.5 and 109.5
    };
    // The average row gives 80 * 255 / 130 = 156.9, the geometric one 77.46 * 255 / 109.54 =
    // 180.3.
    for (const Case& c : cases) {
        Load(GreyBitmap({{100, 200}, {100, 200}}), GreyBitmap(Uniform(2, 2, 60)));
        ASSERT_TRUE(Run(c.style, c.weight));
        EXPECT_EQ(ResultLevels(), std::vector<std::vector<int>>(2, c.row)) << c.style << " " << c.weight;
    }

    // A level of 0 makes the geometric mean 0 however bright the other picture is, while sqrt(200
    // * 50) = 100 becomes the peak.
    Load(GreyBitmap({{100, 200}}), GreyBitmap({{0, 50}}));
    ASSERT_TRUE(Run(1, 0.5));
    EXPECT_EQ(ResultLevels(), (std::vector<std::vector<int>>{{0, 255}}));
}

TEST_F(MorphProcTest, WeightFollowsTheTallerPictureAndShorterOneFillsItsRows)
{
    // Image 1: 2 x 2 white; Image 2: 4 x 4 grey 128, the taller one.
    Load(GreyBitmap(Uniform(2, 2, 255)), GreyBitmap(Uniform(4, 4, 128)));
    ASSERT_TRUE(Run(0, 1.0));
    EXPECT_EQ(ResultLevels(), Uniform(4, 4, 255)) << "only the taller Image 2 counts";

    // Without interpolation the shorter picture keeps its two rows at the bottom. The rows above
    // them come to 64 * 255 / 191.5 = 85.2, and to 0 for the geometric mean, where a missing row
    // counts as 0.
    morph.MorphInterpolCheckBox.SetChecked(false);
    ASSERT_TRUE(Run(0, 0.5));
    // Bottom rows: (128 + 255) / 2; rows above the shorter picture: 128 / 2.
    EXPECT_EQ(ResultLevels(),
              (std::vector<std::vector<int>>{
                  {85, 85, 85, 85}, {85, 85, 85, 85}, {255, 255, 255, 255}, {255, 255, 255, 255}}));
    ASSERT_TRUE(Run(1, 0.5));
    EXPECT_EQ(ResultLevels(),
              (std::vector<std::vector<int>>{{0, 0, 0, 0}, {0, 0, 0, 0}, {255, 255, 255, 255}, {255, 255, 255, 255}}));

    morph.MorphInterpolCheckBox.SetChecked(true);
    ASSERT_TRUE(Run(0, 0.0));
    EXPECT_EQ(ResultLevels(), Uniform(4, 4, 255)) << "Image 1 stretched over all rows";
    EXPECT_FALSE(pair.m_bFirst) << "reading leaves the selector where the load put it";
}

TEST_F(MorphProcTest, OnePixelPicturesAreBlended)
{
    Load(GreyBitmap({{200}}), GreyBitmap({{100}}));
    ASSERT_TRUE(Run(0, 0.5));
    EXPECT_EQ(ResultLevels(), (std::vector<std::vector<int>>{{255}}));

    // 1 x 1 against 1 x 3 and 3 x 1 against 1 x 3.
    Load(GreyBitmap({{200}}), GreyBitmap({{0}, {100}, {200}}));
    // Image 2 has three rows and is the taller one, so weight 0 shows Image 1 stretched over three
    // rows and weight 1 shows Image 2.
    ASSERT_TRUE(Run(0, 0.0));
    EXPECT_EQ(ResultLevels(), (std::vector<std::vector<int>>{{255}, {255}, {255}}));
    ASSERT_TRUE(Run(0, 1.0));
    EXPECT_EQ(ResultLevels(), (std::vector<std::vector<int>>{{0}, {127}, {255}}));
    Load(GreyBitmap({{100, 200, 50}}), GreyBitmap({{0}, {100}, {200}}));
    // The result takes the larger width and the larger height, 3 x 3, and the single row of Image
    // 1 fills every row.
    ASSERT_TRUE(Run(0, 0.0));
    EXPECT_EQ(ResultLevels(), (std::vector<std::vector<int>>{{127, 255, 63}, {127, 255, 63}, {127, 255, 63}}));
}

TEST_F(MorphProcTest, WidthsWhoseSquareExceedsThirtyOneBits)
{
    // 46342 * 46342 = 2147580964 is just over 2147483647, so a product of two widths, or of a
    // column and a width, can overflow a 32-bit int.
    constexpr int Wide = 46342;
    std::vector<std::vector<int>> first = Uniform(Wide, 1, 0);
    first[0][Wide - 1] = 200;
    first[0][Wide / 2] = 100;
    Load(GreyBitmap(first), GreyBitmap(Uniform(Wide / 2, 1, 0)));
    ASSERT_TRUE(Run(0, 1.0));
    const std::vector<int> row = ResultLevels()[0];
    EXPECT_EQ(row[Wide - 1], 255);
    EXPECT_EQ(row[Wide / 2], 127);
    // Only the two lit columns may differ from 0; a stretch that spread them to a neighbour would
    // lower this count.
    EXPECT_EQ(std::count(row.begin(), row.end(), 0), Wide - 2);
}

TEST_F(MorphProcTest, BlackOrMissingPicturesGiveNoResult)
{
    Load(GreyBitmap(Uniform(3, 2, 0)), GreyBitmap(Uniform(2, 3, 0)));
    EXPECT_FALSE(Run(0, 0.5));
    EXPECT_EQ(LastMessage(), "Error: Sorry: the result picture is pure black");
    EXPECT_EQ(result.GetBitmap(), nullptr);

    // Only one picture, or a second one of 0 x 0 pixels.
    const auto expectEmptyData = [&](std::unique_ptr<TBitmap> first, std::unique_ptr<TBitmap> second) {
        // The message of an earlier run would otherwise pass for this one's.
        platform.Messages.clear();
        Load(std::move(first), std::move(second));
        EXPECT_FALSE(Run(0, 0.5));
        EXPECT_EQ(LastMessage(), "Error: Empty data!");
        EXPECT_EQ(result.GetBitmap(), nullptr);
    };
    expectEmptyData(GreyBitmap(Uniform(3, 2, 9)), nullptr);
    expectEmptyData(nullptr, GreyBitmap(Uniform(3, 2, 9)));
    expectEmptyData(GreyBitmap(Uniform(3, 2, 9)), std::make_unique<TBitmap>());

    // A source that is no pair of pictures ends without a result and, unlike missing pictures,
    // without a message.
    WaveSignal sound(nullptr);
    MorphProc proc(&sound, &result, common, morph, *morphCurve);
    platform.Messages.clear();
    EXPECT_FALSE(proc.Process().HoldsResult());
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(MorphProcTest, ColumnsLeftOutByEscAreBlack)
{
    Load(GreyBitmap(Uniform(5, 2, 100)), GreyBitmap(Uniform(5, 2, 100)));
    // Esc arrives at the second poll, when two columns are done. The run still holds a result: the
    // finished columns are scaled to 255 and the other three stay 0.
    platform.PressEscAtPoll(2);
    ASSERT_TRUE(Run(0, 0.5));
    EXPECT_EQ(ResultLevels(), (std::vector<std::vector<int>>(2, {255, 255, 0, 0, 0})));
}

} // namespace
