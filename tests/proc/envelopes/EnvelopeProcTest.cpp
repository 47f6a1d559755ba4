/*
 * Runs the envelope analysis through its dialog fields and checks the two grey pictures it makes,
 * loudness and frequency, along with its messages and progress bar. A test sets the text of the
 * fields, builds a sound and hands it to Run, which leaves the outcome in the fixture's pair of
 * pictures. Greys then reads one picture of the pair at a time. Block size 256 gives hops of 512
 * samples, so a sound of 44100 samples has 86 whole hops and yields 85 rows.
 */
#include "proc/SynthesisFixture.h"

#include "core/Errors.h"
#include "core/ThreadPool.h"
#include "proc/envelopes/EnvelopeProc.h"
#include "signals/DblPictureSignal.h"
#include "toolkit/Bitmap.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr int Rate = 44100;

class EnvelopeProcTest : public SynthesisTest {
protected:
    // True means that the pictures hold a result, which includes a run cut short by Esc. The
    // processor lives for one run, while the pictures and the fields stay in the fixture, so a
    // second call in the same test starts from what the first one left.
    bool Run(WaveSignal& sound)
    {
        EnvelopeProc proc(&sound, &pictures, common, envelopes);
        return proc.Process().HoldsResult();
    }
    // Greys of the first (magnitude) or second (frequency) picture; the first stays selected.
    std::vector<std::vector<int>> Greys(bool magnitude)
    {
        const TPictureSelection page(pictures, magnitude);
        return GreysOf(pictures);
    }

    DblPictureSignal pictures{nullptr, nullptr};
};

// Each sample is worked out from its own index, so no phase error builds up over the sound. The
// offset shifts the whole wave: amplitude 10000 around 6000 swings from -4000 to 16000.
std::vector<double> Sine(int count, double hz, double amplitude, double offset = 0.0)
{
    std::vector<double> samples(count);
    for (int t = 0; t < count; ++t)
        samples[t] = std::round(offset + amplitude * std::sin(2 * std::numbers::pi * hz * t / Rate));
    return samples;
}

struct SizeCase {
    const char* blockSize;
    const char* pack;
    int count;
    // The hop divided by the pack: 512 / 16 = 32, and 512 / 512 = 1.
    int width;
    int height;
    int rows; // analysed; a picture without columns has no height either
};

class EnvelopeSizeTest : public EnvelopeProcTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(EnvelopeSizeTest, RowsAreHopsAndPixelsEveryPackSamples)
{
    const SizeCase c = GetParam();
    envelopes.EnvSizeCombo.SetText(c.blockSize);
    envelopes.EnvPackEdit.SetText(c.pack);
    // The hidden range field never stops a run.
    envelopes.EnvRangeEdit.SetText("abc");
    auto sound = MakeSound(Sine(c.count, 440, 8000), Rate);
    ASSERT_TRUE(Run(*sound));
    EXPECT_TRUE(pictures.m_bFirst);
    for (bool first : {true, false}) {
        const TPictureSelection page(pictures, first);
        EXPECT_EQ(pictures.GetWidth(), c.width);
        EXPECT_EQ(pictures.GetHeight(), c.height);
    }
    // The bar counts rows, not samples, and is back at 0 once the run has ended.
    EXPECT_EQ(common.ProgressBar1.Max(), c.rows);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

// Block size 32 means hops of 64 samples: 1000 samples hold 15 whole hops and give 14 rows. In the
// last case the pack equals the hop, the largest value allowed.
INSTANTIATE_TEST_SUITE_P(Sizes, EnvelopeSizeTest,
                         ::testing::Values(SizeCase{"256", "16", Rate, 32, 85, 85},
                                           SizeCase{"32", "1", 1000, 64, 14, 14},
                                           SizeCase{"256", "512", Rate, 1, 85, 85}));

class EnvelopeSineTest : public EnvelopeProcTest, public ::testing::WithParamInterface<double> {};

// Fs sin(w) / (2 pi) is what the frequency formula measures of a pure tone.
TEST_P(EnvelopeSineTest, SteadySineGivesSteadyMagnitudeAndItsFrequencyGrey)
{
    const double hz = 440;
    auto sound = MakeSound(Sine(Rate, hz, 10000, GetParam()), Rate);
    ASSERT_TRUE(Run(*sound));
    // Here w is about 0.0627, and the formula gives 439.7 Hz instead of 440. On a scale from 0 to
    // 1000 Hz that is 439.7 * 255 / 1000 = 112.1, cut to grey 112.
    const double measured = Rate * std::sin(2 * std::numbers::pi * hz / Rate) / (2 * std::numbers::pi);
    const int expectedGrey = static_cast<int>(measured * 255 / 1000);
    const std::vector<std::vector<int>> magnitude = Greys(true);
    const std::vector<std::vector<int>> frequency = Greys(false);
    // Row 0 fades in.
    EXPECT_LT(magnitude[0][0], 16);
    for (std::size_t r = 1; r < magnitude.size(); ++r)
        for (std::size_t x = 0; x < magnitude[r].size(); ++x) {
            // ASSERT leaves the test at the first bad pixel instead of reporting each one in the
            // picture.
            ASSERT_GE(magnitude[r][x], 243) << r << " " << x;
            ASSERT_LE(std::abs(frequency[r][x] - expectedGrey), 2) << r << " " << x;
        }
}

// The same limits hold with the sine lifted by 6000, so a constant offset must not show in either
// picture.
INSTANTIATE_TEST_SUITE_P(Offsets, EnvelopeSineTest, ::testing::Values(0.0, 6000.0));

TEST_F(EnvelopeProcTest, SilenceGivesEmptyDataAndNoPictures)
{
    // A constant 1200 counts as silence just as zeros do: without any swing there is no envelope
    // to draw.
    for (double level : {0.0, 1200.0}) {
        auto sound = MakeSound(std::vector<double>(2048, level), Rate);
        EXPECT_FALSE(Run(*sound));
        EXPECT_EQ(platform.LastMessage()->Text, "Empty data!");
        EXPECT_EQ(pictures.GetBitmap(), nullptr);
        EXPECT_EQ(common.ProgressBar1.Position(), 0);
    }
}

TEST_F(EnvelopeProcTest, SoundShorterThanTwoHopsIsNotEnoughData)
{
    // 1023 is one sample short of two hops of 512. The sound without samples is refused in the
    // same way, with its count of 0.
    for (int count : {0, 511, 1023}) {
        auto sound = MakeSound(Sine(count, 440, 8000), Rate);
        EXPECT_FALSE(Run(*sound));
        EXPECT_EQ(platform.LastMessage()->Text, "Not enough data: " + std::to_string(count) + " samples only.");
    }
}

TEST_F(EnvelopeProcTest, PackOutsideOneToTheHopIsRefusedWithItsRange)
{
    auto sound = MakeSound(Sine(Rate, 440, 8000), Rate);
    // Beyond the hop of 2 h samples a row would have no pixel.
    for (const char* pack : {"0", "-3", "513", "1024"}) {
        envelopes.EnvPackEdit.SetText(pack);
        EXPECT_FALSE(Run(*sound)) << pack;
        EXPECT_EQ(platform.LastMessage()->Text, "Pack must be in the range from 1 to 512") << pack;
        EXPECT_EQ(pictures.GetBitmap(), nullptr) << pack;
    }
}

struct ParameterCase {
    const char* minimum;
    const char* maximum;
    const char* size;
    // Set where the two limits are equal, as the width of the range, 500 - 500 = 0, is a divisor.
    // The other cases fail when the text is turned into a number.
    bool zeroDivide;
};

class EnvelopeParameterTest : public EnvelopeProcTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(EnvelopeParameterTest, BadFieldsEndTheRunBeforeAnythingChanges)
{
    const ParameterCase c = GetParam();
    envelopes.EnvMinFreqEdit.SetText(c.minimum);
    envelopes.EnvMaxFreqEdit.SetText(c.maximum);
    envelopes.EnvSizeCombo.SetText(c.size);
    auto sound = MakeSound(Sine(Rate, 440, 8000), Rate);
    if (c.zeroDivide)
        EXPECT_THROW(Run(*sound), EZeroDivide);
    else
        EXPECT_THROW(Run(*sound), EConvertError);
    // The exception passes through Process to the caller, and no picture has been made by then.
    EXPECT_EQ(pictures.GetBitmap(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fields, EnvelopeParameterTest,
                         ::testing::Values(ParameterCase{"500", "500", "256", true},
                                           ParameterCase{"1,5x", "1000", "256", false},
                                           ParameterCase{"0", "", "256", false},
                                           ParameterCase{"0", "1000", "", false}));

TEST_F(EnvelopeProcTest, SamePicturesWhateverTheNumberOfThreads)
{
    // The tone added below glides upward: its phase 1e-5 t^2 / 7 grows by 2e-5 t / 7 per sample,
    // which reaches 0.378, or about 2650 Hz, after 132300 samples. Rows therefore differ, and one
    // that a thread put in the wrong place would show.
    std::vector<double> samples = Sine(3 * Rate, 440, 6000);
    for (std::size_t t = 0; t < samples.size(); ++t)
        samples[t] += std::round(3000 * std::sin(1e-5 * static_cast<double>(t * t) / 7));
    auto sound = MakeSound(samples, Rate);
    // The destructor resets the thread count even when an ASSERT returns early, so later tests
    // don't inherit 7 threads.
    struct TThreadCountReset {
        ~TThreadCountReset() { SetThreadCount(0); }
    } reset;
    for (int escAt : {0, 37}) {
        std::vector<std::vector<int>> magnitude, frequency;
        for (int threads : {1, 2, 7}) {
            SetThreadCount(threads);
            if (escAt)
                platform.PressEscAtPoll(escAt);
            ASSERT_TRUE(Run(*sound));
            // The run with one thread is the reference for the other two, also for where Esc cuts
            // the pictures off.
            if (threads == 1) {
                magnitude = Greys(true);
                frequency = Greys(false);
                continue;
            }
            EXPECT_EQ(Greys(true), magnitude) << threads << " threads, Esc at " << escAt;
            EXPECT_EQ(Greys(false), frequency) << threads << " threads, Esc at " << escAt;
        }
        // Esc at poll 37 keeps rows 0 to 36, so row 37 is the first black one.
        if (escAt) {
            EXPECT_EQ(magnitude[escAt][10], 0);
        }
    }
}

TEST_F(EnvelopeProcTest, RowsLeftOutByEscAreBlackAndAtTheGreyOfZeroHertz)
{
    // With the range from -500 to 1000 Hz, 0 Hz lies at 500 * 255 / 1500 = 85. A black row in the
    // frequency picture would stand for -500 Hz instead.
    envelopes.EnvMinFreqEdit.SetText("-500");
    auto sound = MakeSound(Sine(Rate, 440, 8000), Rate);
    platform.PressEscAtPoll(3);
    ASSERT_TRUE(Run(*sound));
    const std::vector<std::vector<int>> magnitude = Greys(true);
    const std::vector<std::vector<int>> frequency = Greys(false);
    ASSERT_EQ(magnitude.size(), 85u);
    EXPECT_GT(magnitude[2][0], 200);
    for (std::size_t r = 3; r < magnitude.size(); ++r) {
        ASSERT_EQ(magnitude[r][0], 0);
        ASSERT_EQ(frequency[r][0], 85);
    }
}

} // namespace
