#include "proc/ProcFixture.h"

#include "core/Errors.h"
#include "proc/fourie/FourieProc.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"

namespace {

constexpr int n = 32; // rows; blocks of N = 64 samples
constexpr int N = 2 * n;
constexpr int Rate = 8000;

class FourieProcTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        fourie.FourieSizes.SetItemIndex(0);
    }
    bool Run(WaveSignal& sound)
    {
        FourieProc proc(&sound, &picture, common, fourie);
        return proc.Process().HoldsResult();
    }
    // Grey level of bin k in column b.
    int Level(int b, int k) { return Red(PixelAt(picture, b, n - 1 - k)); }

    PictureSignal picture{nullptr};
};

struct BlockCountCase {
    int frames;
    bool stereo;
    int columns; // 0: not enough data
};

class FourieBlockCountTest : public FourieProcTest, public ::testing::WithParamInterface<BlockCountCase> {};

TEST_P(FourieBlockCountTest, HalfOverlappingBlocksBecomeColumns)
{
    const BlockCountCase c = GetParam();
    const std::vector<double> tone = Tone(c.frames, 10000, 5, N);
    auto sound = MakeSound(c.stereo ? Interleave(tone, tone) : tone, Rate, c.stereo);
    const bool made = Run(*sound);
    if (c.columns == 0) {
        EXPECT_FALSE(made);
        EXPECT_EQ(platform.LastMessage()->Text,
                  "Not enough data: " + std::to_string(sound->GetCount()) + " samples only.");
        EXPECT_EQ(picture.GetBitmap(), nullptr);
        return;
    }
    ASSERT_TRUE(made);
    EXPECT_EQ(picture.GetWidth(), c.columns);
    EXPECT_EQ(picture.GetHeight(), n);
    // Columns start n frames apart: with the last block's second half, they span the sound.
    EXPECT_DOUBLE_EQ(picture.m_dTimeScale, double(n) / Rate);
    if (c.frames % N == 0) {
        EXPECT_DOUBLE_EQ((c.columns + 1) * picture.m_dTimeScale, double(c.frames) / Rate);
    }
    EXPECT_DOUBLE_EQ(picture.m_dFreqScale, double(Rate) / N);
}

INSTANTIATE_TEST_SUITE_P(Counts, FourieBlockCountTest,
                         ::testing::Values(BlockCountCase{4 * N, false, 7}, BlockCountCase{4 * N, true, 7},
                                           BlockCountCase{N, false, 1}, BlockCountCase{2 * N - 1, false, 1},
                                           BlockCountCase{N - 1, false, 0}, BlockCountCase{N, true, 1},
                                           BlockCountCase{N - 1, true, 0}, BlockCountCase{0, false, 0}));

TEST_F(FourieProcTest, SineOnABinLightsItsRowAndItsNeighboursHalfAsBright)
{
    const int k = 9;
    auto sound = MakeSound(Tone(4 * N, 20000, k, N), Rate);

    fourie.FourieLog.SetChecked(false);
    ASSERT_TRUE(Run(*sound));
    for (int b = 0; b < 7; ++b) {
        EXPECT_EQ(Level(b, k), 255);
        EXPECT_NEAR(Level(b, k - 1), 127, 1);
        EXPECT_NEAR(Level(b, k + 1), 127, 1);
        EXPECT_LE(Level(b, k + 3), 1);
    }

    fourie.FourieLog.SetChecked(true);
    ASSERT_TRUE(Run(*sound));
    const int sixDbDown = static_cast<int>(255 * (120 - 6.02) / 120);
    for (int b = 0; b < 7; ++b) {
        EXPECT_EQ(Level(b, k), 255);
        EXPECT_NEAR(Level(b, k - 1), sixDbDown, 1);
        EXPECT_NEAR(Level(b, k + 1), sixDbDown, 1);
        EXPECT_EQ(Green(PixelAt(picture, b, n - 1 - k)), 255);
    }
}

TEST_F(FourieProcTest, DecibelScaleMapsTheRangeLinearlyOntoLevels)
{
    // Bin 12 lies 60 dB below bin 4.
    auto sound = MakeSound(Sum(Tone(4 * N, 30000, 4, N), Tone(4 * N, 30, 12, N)), Rate);
    ASSERT_TRUE(Run(*sound));
    EXPECT_EQ(Level(3, 4), 255);
    EXPECT_EQ(Level(3, 12), 127);

    fourie.FourieRange.SetText("60");
    ASSERT_TRUE(Run(*sound));
    EXPECT_LE(Level(3, 12), 1);
}

// Only the lowest bins of an alternating signal have power once windowed: the
// bins without any lie at the block's floor, as dark as its weakest bin.
TEST_F(FourieProcTest, BinsWithoutPowerLieAtTheFloorOfTheirBlock)
{
    std::vector<double> alternating(4 * N);
    for (std::size_t t = 0; t < alternating.size(); ++t)
        alternating[t] = t % 2 ? -8000 : 8000;
    auto sound = MakeSound(alternating, Rate);
    ASSERT_TRUE(Run(*sound));
    const int weakest = std::min(Level(3, 0), Level(3, 1));
    EXPECT_GT(weakest, 0);
    for (int k = 2; k < n; ++k)
        EXPECT_EQ(Level(3, k), weakest) << "bin " << k;
}

TEST_F(FourieProcTest, SilentSoundIsEmptyDataOnBothScales)
{
    auto sound = MakeSound(std::vector<double>(4 * N, 0.0), Rate);
    for (bool decibels : {true, false}) {
        fourie.FourieLog.SetChecked(decibels);
        EXPECT_FALSE(Run(*sound));
        EXPECT_EQ(LastMessage(), "Error: Empty data!");
        EXPECT_EQ(picture.GetBitmap(), nullptr);
        EXPECT_EQ(common.ProgressBar1.Position(), 0);
    }
}

// A tone for 4N samples, then silence for 4N: columns 8 to 14 see only silence.
std::vector<double> ToneThenSilence()
{
    std::vector<double> samples = Tone(8 * N, 20000, 7, N);
    std::fill(samples.begin() + 4 * N, samples.end(), 0.0);
    return samples;
}

TEST_F(FourieProcTest, SilentPassagesAreBlackAndWhiteOnTheNegative)
{
    auto sound = MakeSound(ToneThenSilence(), Rate);
    for (bool decibels : {true, false}) {
        fourie.FourieLog.SetChecked(decibels);
        for (bool down : {true, false}) {
            common.SpeedButton1.SetDown(down);
            ASSERT_TRUE(Run(*sound));
            ASSERT_EQ(picture.GetWidth(), 15);
            EXPECT_EQ(PixelAt(picture, 2, n - 1 - 7), down ? 0xFFFFFFu : 0u);
            for (int y = 0; y < n; ++y)
                EXPECT_EQ(PixelAt(picture, 10, y), down ? 0u : 0xFFFFFFu) << "row " << y;
        }
    }
}

TEST_F(FourieProcTest, StereoChannelsBecomeRedAndBlue)
{
    const std::vector<double> left = Tone(8 * N, 20000, 7, N);
    const std::vector<double> right = Tone(8 * N, 20000, 11, N);
    auto sound = MakeSound(Interleave(left, right), Rate, true);
    fourie.FourieLog.SetChecked(false);
    ASSERT_TRUE(Run(*sound));
    ASSERT_EQ(picture.GetWidth(), 15);
    EXPECT_EQ(PixelAt(picture, 3, n - 1 - 7), 0xFF0000u);
    EXPECT_EQ(PixelAt(picture, 3, n - 1 - 11), 0x0000FFu);
}

TEST_F(FourieProcTest, SilentStereoRegionIsMagentaOnTheNegative)
{
    const std::vector<double> passage = ToneThenSilence();
    auto sound = MakeSound(Interleave(passage, passage), Rate, true);
    common.SpeedButton1.SetDown(false);
    ASSERT_TRUE(Run(*sound));
    ASSERT_EQ(picture.GetWidth(), 15);
    for (int y = 0; y < n; ++y)
        EXPECT_EQ(PixelAt(picture, 10, y), 0xFF00FFu) << "row " << y;
}

TEST_F(FourieProcTest, EscShortensThePictureToTheColumnsAnalysedAndSaysWhere)
{
    auto sound = MakeSound(Tone(4 * N, 20000, 5, N), Rate);
    platform.PushKey('A'); // swallowed without effect
    platform.PushKey(27);
    FourieProc proc(sound.get(), &picture, common, fourie);
    const TOutcome outcome = proc.Process();
    ASSERT_EQ(outcome.Kind, TOutcomeKind::Stopped);
    ASSERT_TRUE(outcome.HoldsResult());
    EXPECT_EQ(picture.GetWidth(), 2);
    EXPECT_EQ(Level(1, 5), 255);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
    ASSERT_TRUE(outcome.StopPoint);
    EXPECT_DOUBLE_EQ(outcome.StopPoint->Done, 3.0 * n / Rate);
    EXPECT_DOUBLE_EQ(outcome.StopPoint->Whole, 4.0 * N / Rate);
}

TEST_F(FourieProcTest, RangeThatIsNotANumberEndsTheRunNamingItsControl)
{
    auto sound = MakeSound(Tone(4 * N, 20000, 5, N), Rate);
    ASSERT_TRUE(Run(*sound));
    TBitmap* before = picture.GetBitmap();
    fourie.FourieRange.SetText("12x");
    try {
        Run(*sound);
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Range, dB (FourieRange): '12x' is not a valid floating point value");
    }
    EXPECT_EQ(picture.GetBitmap(), before);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

// Zero or less would make the whole picture black or white: refused on the
// decibel scale, where the range is used, and ignored on the linear one.
TEST_F(FourieProcTest, DecibelRangesOfZeroOrLessAreRefusedBeforeAnythingChanges)
{
    auto sound = MakeSound(Tone(4 * N, 20000, 5, N), Rate);
    ASSERT_TRUE(Run(*sound));
    TBitmap* before = picture.GetBitmap();
    for (const char* range : {"0", "-5", "0.5", "1001"}) {
        fourie.FourieRange.SetText(range);
        EXPECT_FALSE(Run(*sound)) << range;
        EXPECT_EQ(LastMessage(), "Error: Decibel range must be in the range from 1 to 1000") << range;
        EXPECT_EQ(picture.GetBitmap(), before);
    }
    fourie.FourieLog.SetChecked(false);
    fourie.FourieRange.SetText("0");
    EXPECT_TRUE(Run(*sound));
}

} // namespace
