/*
 * Checks the synthesis of sound from a picture, where a row is a tone and a column a slice of
 * time. Most tests paint one white row on black, run the processor and then look at the length,
 * the peak or the amplitude at the frequency that row must have. SetUp() turns the logarithmic
 * scale off, so that black adds nothing, and puts 12 rows into an octave, so that row k lies k
 * semitones above the lowest. Tests that need another scale change these controls before they call
 * Run().
 */
#include "proc/SynthesisFixture.h"
#include "proc/ToneMeasures.h"

#include "core/Errors.h"
#include "proc/musical/MusicalProc.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr double Rate = 44100;

class MusicalProcTest : public SynthesisTest {
protected:
    void SetUp() override
    {
        SynthesisTest::SetUp();
        musical.MusicalLog.SetChecked(false);
        musical.MusicalPixels.SetText("12");
    }
    bool Run(PictureSignal& picture)
    {
        MusicalProc proc(&picture, &sound, common, musical);
        return proc.Process().HoldsResult();
    }
    std::vector<double> RunMono(PictureSignal& picture)
    {
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
        // run the caller gets whatever sound holds.
        EXPECT_TRUE(Run(picture));
        return Channel(sound, 0, 1);
    }
    // A black picture with row `row` from the bottom white.
    static std::unique_ptr<PictureSignal> OneRow(int width, int height, int row)
    {
        auto picture = MakePicture(width, height, Black);
        PaintRowFromBottom(*picture, row, White);
        return picture;
    }

    WaveSignal sound{nullptr};
};

class MusicalScaleTest : public MusicalProcTest, public ::testing::WithParamInterface<int> {};

TEST_P(MusicalScaleTest, RowKSoundsAtTheLowestTimesTwoToTheKOverTwelve)
{
    // Four columns of 11025 samples last one second. Row 40, for example, must sound at 55 * 2^(40
    // / 12) = 554.4 Hz, and nearly the whole peak must come from that frequency.
    const int row = GetParam();
    musical.MusicalPack.SetText("11025");
    auto picture = OneRow(4, 120, row);
    const std::vector<double> samples = RunMono(*picture);
    ASSERT_EQ(samples.size(), 4u * 11025);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
    EXPECT_EQ(common.ProgressBar1.Max(), 4);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
    const double hz = 55.0 * std::pow(2.0, row / 12.0);
    EXPECT_GT(ToneAmplitude(samples, hz, Rate, 0, samples.size()), 0.97 * MaxAbs(samples, 0, samples.size()));
}

INSTANTIATE_TEST_SUITE_P(Rows, MusicalScaleTest, ::testing::Values(0, 12, 40, 102));

struct NyquistCase {
    const char* lowest;
    int row;
    bool sounds;
};

class MusicalNyquistTest : public MusicalProcTest, public ::testing::WithParamInterface<NyquistCase> {};

// From 55 Hz at 12 to the octave row 103 would be the last below 22050 Hz,
// so row 102 is the last kept, whatever the sign of the lowest frequency.
TEST_P(MusicalNyquistTest, RowsFromTheOneBeforeHalfTheRateUpAreSilent)
{
    // Row 103 lies at about 21096 Hz and row 104 at about 22351 Hz, on either side of the limit.
    const NyquistCase c = GetParam();
    musical.MusicalLowest.SetText(c.lowest);
    musical.MusicalPack.SetText("22050");
    auto picture = OneRow(2, 160, c.row);
    const std::vector<double> samples = RunMono(*picture);
    ASSERT_EQ(samples.size(), 44100u);
    if (c.sounds) {
        // A lowest frequency of -55 gives the same pitches as 55, so the tone is looked for at the
        // positive frequency.
        const double hz = 55.0 * std::pow(2.0, c.row / 12.0);
        EXPECT_GT(ToneAmplitude(samples, hz, Rate, 0, samples.size()), 0.97 * MaxAbs(samples, 0, samples.size()));
    } else {
        // Exactly 0, because the remaining rows are black and black is silent on the linear scale.
        EXPECT_EQ(MaxAbs(samples, 0, samples.size()), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MusicalNyquistTest,
                         ::testing::Values(NyquistCase{"55", 102, true}, NyquistCase{"55", 103, false},
                                           NyquistCase{"55", 150, false}, NyquistCase{"-55", 12, true},
                                           NyquistCase{"-55", 102, true}, NyquistCase{"-55", 103, false}));

TEST_F(MusicalProcTest, NoRowBelowHalfTheRateGivesSilenceOfFullLength)
{
    // Row 0 at 21000 Hz is below 22050 Hz, but row 1, at about 22249 Hz, is not. Row 0 is thus the
    // last one below the limit and is dropped like row 103 above, which leaves no row to play.
    musical.MusicalLowest.SetText("21000");
    musical.MusicalPack.SetText("100");
    auto picture = MakePicture(3, 10, White);
    const std::vector<double> samples = RunMono(*picture);
    ASSERT_EQ(samples.size(), 300u);
    EXPECT_EQ(MaxAbs(samples, 0, samples.size()), 0.0);
}

struct LengthCase {
    const char* pack;
    int width;
    std::size_t count;
};

class MusicalLengthTest : public MusicalProcTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(MusicalLengthTest, WColumnsGiveWSlices)
{
    const LengthCase c = GetParam();
    musical.MusicalPack.SetText(c.pack);
    auto picture = OneRow(c.width, 30, 12);
    EXPECT_EQ(RunMono(*picture).size(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Slices, MusicalLengthTest,
                         ::testing::Values(LengthCase{"100", 3, 300}, LengthCase{"1", 7, 7}));

TEST_F(MusicalProcTest, OneColumnKeepsItsAmplitudeAndColumnsGlideBetween)
{
    musical.MusicalPack.SetText("4410");
    auto steady = OneRow(1, 30, 12);
    const std::vector<double> held = RunMono(*steady);
    // A single column has no neighbour to glide to, so both ends peak alike. One period at 110 Hz
    // is about 401 samples, so a window of 1000 holds more than two.
    EXPECT_NEAR(MaxAbs(held, 0, 1000), MaxAbs(held, 3410, 4410), 0.01 * MaxAbs(held, 0, 4410));

    // White then black: the first slice holds column 0, the second fades
    // towards black, which it never quite reaches.
    auto fading = MakePicture(2, 30, Black);
    // ScanLine() counts from the top, so 30 - 1 - 12 is row 12 from the bottom; only its first
    // column is white.
    fading->GetBitmap()->ScanLine(30 - 1 - 12)[0] = 0xFF000000u | White;
    const std::vector<double> fade = RunMono(*fading);
    ASSERT_EQ(fade.size(), 8820u);
    EXPECT_NEAR(MaxAbs(fade, 0, 450), MaxAbs(fade, 3960, 4410), 0.01 * 32767);
    // The window is centred on sample 2205 of the second slice's 4410, where the fade has reached
    // one half.
    EXPECT_NEAR(MaxAbs(fade, 4410 + 1980, 4410 + 2430) / 32767, 0.5, 0.06);
    // The last 450 samples begin at 3960 of 4410, where 1 - 3960 / 4410 = 0.10 of the amplitude is
    // left.
    const double end = MaxAbs(fade, 8370, 8820) / 32767;
    EXPECT_LT(end, 0.11);
    EXPECT_GT(end, 0.0);
}

struct ShapeCase {
    bool log;
    bool whiteIsLoud;
    const char* range;
    double ratio; // of the black row's amplitude to the white row's
};

class MusicalShapeTest : public MusicalProcTest, public ::testing::WithParamInterface<ShapeCase> {};

// Six rows to the octave: row 0 black at 55 Hz, row 6 white at 110 Hz, the
// rows between black.
TEST_P(MusicalShapeTest, IntensityMapsToAmplitudeByLogAndPolarity)
{
    // White has intensity 255/256, not 1. With a range of 20, black sounds at 10^-2 and white at
    // 10^(-20 / 2560), which gives the first ratio. The other polarity takes 1 - x: on the linear
    // scale black is then 1 and white 1/256, a ratio of 256. A negative range makes black louder
    // than white.
    const ShapeCase c = GetParam();
    musical.MusicalPixels.SetText("6");
    musical.MusicalRange.SetText(c.range);
    musical.MusicalLog.SetChecked(c.log);
    common.SpeedButton1.SetDown(c.whiteIsLoud);
    // One second holds whole periods of both tones and separates 55 Hz from the next row, at 61.7
    // Hz.
    musical.MusicalPack.SetText("44100");
    auto picture = OneRow(1, 7, 6);
    const std::vector<double> samples = RunMono(*picture);
    const double ratio =
        ToneAmplitude(samples, 55, Rate, 0, samples.size()) / ToneAmplitude(samples, 110, Rate, 0, samples.size());
    EXPECT_NEAR(ratio / c.ratio, 1.0, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MusicalShapeTest,
                         ::testing::Values(ShapeCase{true, true, "20", std::pow(10.0, -2.0 + 20.0 / 2560)},
                                           ShapeCase{false, false, "20", 256.0},
                                           ShapeCase{true, false, "20", std::pow(10.0, 2.0 - 20.0 / 2560)},
                                           // Ranges beyond the spinner's are computed as any other.
                                           ShapeCase{true, true, "0.5", std::pow(10.0, -0.05 + 0.5 / 2560)},
                                           ShapeCase{true, true, "0", 1.0},
                                           ShapeCase{true, true, "-5", std::pow(10.0, 0.5 - 5.0 / 2560)}));

TEST_F(MusicalProcTest, AHugeRangeSilencesBlackAndOneTooNegativeOverflows)
{
    musical.MusicalPixels.SetText("6");
    musical.MusicalLog.SetChecked(true);
    musical.MusicalPack.SetText("44100");
    auto picture = OneRow(1, 7, 6);
    // Black falls to 10^-200, far below the smallest single-precision number.
    musical.MusicalRange.SetText("2000");
    const std::vector<double> samples = RunMono(*picture);
    EXPECT_LT(ToneAmplitude(samples, 55, Rate, 0, samples.size()), 1e-3 * MaxAbs(samples, 0, samples.size()));
    EXPECT_GT(ToneAmplitude(samples, 110, Rate, 0, samples.size()), 0.97 * MaxAbs(samples, 0, samples.size()));

    // Black rows at 10^40 of white: no single-precision sample holds their sum.
    musical.MusicalRange.SetText("-400");
    EXPECT_THROW(Run(*picture), EOverflow);
    // The overflow comes before sound is replaced, so the samples of the run before are still
    // there.
    EXPECT_EQ(Channel(sound, 0, 1), samples);
}

TEST_F(MusicalProcTest, EscAfterTheFirstColumnLeavesItsSliceAndSilence)
{
    musical.MusicalPack.SetText("1000");
    auto picture = OneRow(5, 30, 12);
    // The first poll follows the first column. Its slice is still scaled to full level, and the
    // sound keeps the length of all five columns.
    platform.PressEscAtPoll(1);
    const std::vector<double> samples = RunMono(*picture);
    ASSERT_EQ(samples.size(), 5000u);
    EXPECT_EQ(MaxAbs(samples, 0, 1000), 32767.0);
    EXPECT_EQ(MaxAbs(samples, 1000, 5000), 0.0);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

TEST_F(MusicalProcTest, PictureWithoutPixelsGivesEmptyDataAndKeepsTheResult)
{
    musical.MusicalPack.SetText("10");
    auto previous = OneRow(2, 30, 12);
    ASSERT_TRUE(Run(*previous));
    // One signal has no bitmap at all, the other a bitmap of 0 x 0 pixels. Both must leave the 2 *
    // 10 samples of the previous run.
    PictureSignal nothing(nullptr);
    auto empty = MakePicture(0, 0, Black);
    for (PictureSignal* picture : {&nothing, empty.get()}) {
        EXPECT_FALSE(Run(*picture));
        EXPECT_EQ(LastMessage(), "Error: Empty data!");
        EXPECT_EQ(sound.GetCount(), 20);
    }
}

TEST_F(MusicalProcTest, BlockSizeBelowOneIsRefusedWithItsRangeAndKeepsTheResult)
{
    musical.MusicalPack.SetText("10");
    auto picture = OneRow(3, 30, 12);
    ASSERT_TRUE(Run(*picture));
    for (const char* pack : {"0", "-5"}) {
        musical.MusicalPack.SetText(pack);
        EXPECT_FALSE(Run(*picture)) << pack;
        ASSERT_NE(platform.LastMessage(), nullptr) << pack;
        EXPECT_EQ(platform.LastMessage()->Text, "Block size must be in the range from 1 to 2147483647") << pack;
        EXPECT_EQ(sound.GetCount(), 30) << pack;
    }
}

TEST_F(MusicalProcTest, SoundLongerThanASignalHoldsIsRefusedBeforeAnythingIsMade)
{
    // 3 * 1000000000 exceeds the 2147483647 that an int holds, so the product has to be formed in
    // a wider type before it is checked.
    musical.MusicalPack.SetText("1000000000");
    auto picture = OneRow(3, 30, 12);
    EXPECT_FALSE(Run(*picture));
    EXPECT_EQ(LastMessage(), "Error: The sound would have 3000000000 samples; at most 2147483647 fit in one sound.");
    EXPECT_EQ(sound.GetCount(), 0);
}

TEST_F(MusicalProcTest, RatesThatWouldBreakTheFileAreRefused)
{
    musical.MusicalPack.SetText("10");
    auto picture = OneRow(1, 30, 12);
    for (const char* rate : {"1e12", "0", "-44100"}) {
        musical.MusicalSampling.SetText(rate);
        EXPECT_FALSE(Run(*picture)) << rate;
        EXPECT_EQ(LastMessage(), "Error: Sampling rate must be in the range from 1 to 1073741823") << rate;
        EXPECT_EQ(sound.GetCount(), 0) << rate;
    }
    // The rate is put back so that the exception can come only from the block size, which is not a
    // number.
    musical.MusicalSampling.SetText("44100");
    musical.MusicalPack.SetText("ten");
    EXPECT_THROW(Run(*picture), EConvertError);
}

} // namespace
