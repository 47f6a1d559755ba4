/*
 * Runs InvFourieProc on painted pictures and measures the sound that comes out. A picture column
 * becomes n samples per channel, n being the number of rows chosen, and a row counted from the
 * bottom becomes the bin of the same number in a spectrum over 2n samples, so a test can paint a
 * row and look for the peak in its bin. Controls set beforehand steer the run: stereo, decibel
 * scale and range, shift and sampling rate. Refused input must leave the earlier sound as it was,
 * while Esc keeps the columns made so far.
 */
#include "proc/ProcFixture.h"
#include "proc/ToneMeasures.h"

#include "core/Errors.h"
#include "proc/invfourie/InvFourieProc.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

class InvFourieProcTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        UseRows(64);
    }
    void UseRows(int rows)
    {
        // The tests compute their expected lengths and bins from n, so it must change together
        // with the selected item. The count has to be one of the texts listed in InvFourieSizes.
        n = rows;
        invFourie.InvFourieSizes.SetItemIndex(invFourie.InvFourieSizes.Items().IndexOf(std::to_string(rows)));
    }
    bool Run(PictureSignal& picture, WaveSignal& sound)
    {
        InvFourieProc proc(&picture, &sound, common, invFourie);
        // True for a run stopped by Esc as well, since a partial sound is also a result.
        return proc.Process().HoldsResult();
    }
    std::vector<double> RunMono(PictureSignal& picture)
    {
        EXPECT_TRUE(Run(picture, sound));
        return Channel(sound, 0, 1);
    }

    // Rows chosen for the synthesis, and at the same time the samples each column adds to a
    // channel.
    int n = 0;
    WaveSignal sound{nullptr};
};

// Sums the power from bin from upwards, which lets a test weigh the upper bins against the whole
// spectrum.
double Total(const std::vector<double>& power, int from = 0)
{
    return std::accumulate(power.begin() + from, power.end(), 0.0);
}

struct LengthCase {
    int height;
    bool stereo;
};

class InvFourieLengthTest : public InvFourieProcTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(InvFourieLengthTest, EveryColumnGivesNSamplesPerChannelWhateverTheHeight)
{
    const LengthCase c = GetParam();
    auto picture = MakePicture(5, c.height, 0xFF0000);
    StereoWaveSignal stereoSound(nullptr);
    // Both choices are lvalues and the stereo one converts to its base, so result refers to the
    // object itself and no copy is made.
    WaveSignal& result = c.stereo ? stereoSound : sound;
    invFourie.InvFourStereo.SetChecked(c.stereo);
    // The fraction is cut off, not rounded: the header is expected to say 22050.
    invFourie.InvFourieSampling.SetText("22050.7");
    ASSERT_TRUE(Run(*picture, result));
    const int channels = c.stereo ? 2 : 1;
    // The picture's height plays no part: with n = 64, five columns give 320 samples in mono and
    // 640 in stereo, for a height of 1 as for 100.
    EXPECT_EQ(result.GetCount(), n * 5 * channels);
    EXPECT_EQ(result.m_Format.nChannels, channels);
    EXPECT_EQ(result.m_Format.nSamplesPerSec, 22050u);
    // Progress counts a column once for each channel, so stereo doubles the steps.
    EXPECT_EQ(common.ProgressBar1.Max(), 5 * channels);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, InvFourieLengthTest,
                         ::testing::Values(LengthCase{40, false}, LengthCase{64, false}, LengthCase{100, false},
                                           LengthCase{64, true}, LengthCase{1, true}));

class InvFourieSteadyToneTest : public InvFourieProcTest, public ::testing::WithParamInterface<int> {};

// Odd rows need the half-turn phase advance, even rows none.
TEST_P(InvFourieSteadyToneTest, WhiteRowGivesASteadySineWithoutClicks)
{
    const int y = GetParam();
    // Over N = 128 samples, bin y completes exactly y periods, so a steady tone falls into a
    // single bin. Row 5 is about 1723 Hz at 44100 Hz.
    const int N = 2 * n;
    const int width = 12;
    auto picture = MakePicture(width, n, Black);
    PaintRowFromBottom(*picture, y, White);
    const std::vector<double> out = RunMono(*picture);
    ASSERT_EQ(out.size(), std::size_t(n * width));

    const std::vector<double> power = PowerSpectrumOf(out, N, N);
    EXPECT_EQ(PeakBin(power), y);
    // A click or a jump in phase between columns would spread power over other bins and break this
    // share.
    EXPECT_GT(power[y], 0.999 * Total(power));

    // After the fade-in of the first n samples: the full amplitude in every
    // half block, and no step larger than the sine's own.
    const double largestStep = 32767 * 2 * std::numbers::pi * y / N;
    for (int k = 1; k < width; ++k)
        EXPECT_GT(MaxAbs(out, k * n, (k + 1) * n), 0.97 * 32767) << "column " << k;
    // For row 5 the sine's own largest step is about 8042, which makes the limit about 8125.
    // Checking each neighbouring pair also covers the joins between columns.
    for (std::size_t t = n; t + 1 < out.size(); ++t)
        ASSERT_LE(std::fabs(out[t + 1] - out[t]), 1.01 * largestStep + 2) << "sample " << t;
}

INSTANTIATE_TEST_SUITE_P(Rows, InvFourieSteadyToneTest, ::testing::Values(5, 8, 1, 63));

TEST_F(InvFourieProcTest, OfATallPictureTheTopRowsAreUsed)
{
    // With n = 64 the picture has 128 rows, of which rows 64 to 127 from the bottom are used. Row
    // 84 from the bottom is therefore bin 84 - 64 = 20.
    auto picture = MakePicture(8, 2 * n, Black);
    PaintRowFromBottom(*picture, n + 20, White); // row n-1-20 from the top: bin 20
    PaintRowFromBottom(*picture, 7, White); // below the rows used
    const std::vector<double> out = RunMono(*picture);
    EXPECT_EQ(PeakBin(PowerSpectrumOf(out, 2 * n, 2 * n)), 20);
}

struct ShiftCase {
    const char* hertz;
    int bin; // -1: silence
};

class InvFourieShiftTest : public InvFourieProcTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(InvFourieShiftTest, ShiftMovesTheSpectrumByWholeRows)
{
    const ShiftCase c = GetParam();
    // With 512 rows a bin is 44100 / 1024, about 43.07 Hz, wide; the expected bins depend on this.
    UseRows(512);
    // On the linear scale black is zero, so the painted row is the only source of sound.
    invFourie.InvFourieLog.SetChecked(false);
    invFourie.InvFourieTransposeEdit.SetText(c.hertz);
    auto picture = MakePicture(6, n, Black);
    PaintRowFromBottom(*picture, 50, White);
    const std::vector<double> out = RunMono(*picture);
    ASSERT_EQ(out.size(), std::size_t(6 * n));
    // Once the row is shifted out there is nothing to scale up to full level, and the samples must
    // be exactly zero.
    if (c.bin < 0)
        EXPECT_EQ(MaxAbs(out, 0, out.size()), 0.0);
    else
        EXPECT_EQ(PeakBin(PowerSpectrumOf(out, 2 * n, 2 * n)), c.bin);
}

// The shift is cut to whole rows towards zero: 100 Hz is 2.32 rows and gives bin 52, -100 Hz gives
// 48, and 86 Hz, at 1.997 rows, moves by just one. 22050 Hz is exactly 512 rows, which pushes the
// whole picture out. 1e30 is far beyond an int, yet must end in silence too.
INSTANTIATE_TEST_SUITE_P(Shifts, InvFourieShiftTest,
                         ::testing::Values(ShiftCase{"0", 50}, ShiftCase{"100", 52}, ShiftCase{"-100", 48},
                                           ShiftCase{"86", 51}, ShiftCase{"22050", -1}, ShiftCase{"-22050", -1},
                                           ShiftCase{"1e30", -1}));

// One colour for the whole picture, as 0xRRGGBB, and which channels it should make audible. Green
// belongs to neither channel.
struct ColourCase {
    std::uint32_t colour;
    bool decibels;
    bool left;
    bool right;
};

class InvFourieStereoTest : public InvFourieProcTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(InvFourieStereoTest, RedGivesTheLeftChannelAndBlueTheRight)
{
    const ColourCase c = GetParam();
    invFourie.InvFourStereo.SetChecked(true);
    invFourie.InvFourieLog.SetChecked(c.decibels);
    auto picture = MakePicture(6, n, c.colour);
    StereoWaveSignal stereo(nullptr);
    ASSERT_TRUE(Run(*picture, stereo));
    const std::vector<double> left = Channel(stereo, 0, 2);
    const std::vector<double> right = Channel(stereo, 1, 2);
    // Each check compares two truth values, so it fails both when an expected channel is silent
    // and when an unexpected one sounds.
    EXPECT_EQ(MaxAbs(left, 0, left.size()) > 1000, c.left);
    EXPECT_EQ(MaxAbs(right, 0, right.size()) > 1000, c.right);
    // No colour here feeds both channels, so the quieter one must stay within a single unit of
    // zero.
    EXPECT_LE(std::min(MaxAbs(left, 0, left.size()), MaxAbs(right, 0, right.size())), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Colours, InvFourieStereoTest,
                         ::testing::Values(ColourCase{0xFF0000, false, true, false},
                                           ColourCase{0x0000FF, false, false, true},
                                           ColourCase{0x00FF00, false, false, false},
                                           ColourCase{0xFF0000, true, true, false},
                                           ColourCase{0x0000FF, true, false, true}));

class InvFourieLoudestTest : public InvFourieProcTest, public ::testing::WithParamInterface<bool> {};

// The loudest sample of either channel becomes 32767 exactly, none larger.
TEST_P(InvFourieLoudestTest, LoudestSampleIsFullScale)
{
    const bool stereo = GetParam();
    invFourie.InvFourStereo.SetChecked(stereo);
    auto picture = MakePicture(9, n, Black);
    TBitmap* bitmap = picture->GetBitmap();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < 9; ++x) {
            // The factors spread the levels over rows and columns and give the colours different
            // values. At x = 1, y = 2 the level is 239, so red is 239, green 16 and blue 1673 %
            // 256 = 137.
            const std::uint32_t level = static_cast<std::uint32_t>((x * 37 + y * 101) % 256);
            bitmap->ScanLine(y)[x] = level << 16 | ((255 - level) << 8) | (level * 7 % 256);
        }
    StereoWaveSignal result(nullptr);
    ASSERT_TRUE(Run(*picture, result));
    // Reading the interleaved samples as one channel takes in left and right together, so the
    // maximum is that of the whole sound.
    const std::vector<double> out = Channel(result, 0, 1);
    EXPECT_EQ(MaxAbs(out, 0, out.size()), 32767.0);
}

INSTANTIATE_TEST_SUITE_P(Channels, InvFourieLoudestTest, ::testing::Bool());

TEST_F(InvFourieProcTest, StereoOutputNeedsAStereoResult)
{
    invFourie.InvFourStereo.SetChecked(true);
    auto picture = MakePicture(6, n, 0xFF0000);
    // The result is a plain WaveSignal, so the run falls back to mono although stereo is ticked: 6
    // * n samples, not twice as many.
    ASSERT_TRUE(Run(*picture, sound));
    EXPECT_EQ(sound.GetCount(), 6 * n);
    EXPECT_EQ(sound.m_Format.nChannels, 1);
}

// Up, the picture is a negative, but only the rows that hold picture data count.
TEST_F(InvFourieProcTest, NegativeOfAShortPictureLeavesTheRowsAboveItSilent)
{
    invFourie.InvFourieLog.SetChecked(false);
    // The picture fills the lower 32 of the 64 rows. Black is silent as it stands and loud as a
    // negative, so sound above row 31 could only come from rows without picture data.
    auto picture = MakePicture(8, n / 2, Black);
    std::vector<double> out = RunMono(*picture);
    EXPECT_EQ(MaxAbs(out, 0, out.size()), 0.0);

    common.SpeedButton1.SetDown(false);
    out = RunMono(*picture);
    const std::vector<double> power = PowerSpectrumOf(out, 2 * n, 2 * n);
    EXPECT_GT(power[n / 4], 0.0);
    // Summing starts four bins above the picture's edge, which leaves room for power that leaks
    // into neighbouring bins.
    EXPECT_LT(Total(power, n / 2 + 4), 0.01 * Total(power));
}

TEST_F(InvFourieProcTest, PictureWithoutBitmapIsEmptyData)
{
    PictureSignal nothing(nullptr);
    // The length of 10 marks the earlier result; finding it again shows that the sound was not
    // touched.
    sound.SetLength(10);
    EXPECT_FALSE(Run(nothing, sound));
    EXPECT_EQ(LastMessage(), "Error: Empty data!");
    EXPECT_EQ(sound.GetCount(), 10);
}

TEST_F(InvFourieProcTest, EscKeepsOnlyTheColumnsSynthesised)
{
    auto picture = MakePicture(10, n, White);
    // The third poll comes after the third column, so three columns of ten are kept.
    platform.PressEscAtPoll(3);
    // The proc is built here because Run hands back only a bool, and this test needs the outcome's
    // kind and stop point.
    InvFourieProc proc(picture.get(), &sound, common, invFourie);
    const TOutcome outcome = proc.Process();
    ASSERT_EQ(outcome.Kind, TOutcomeKind::Stopped);
    ASSERT_TRUE(outcome.HoldsResult());
    const std::vector<double> out = Channel(sound, 0, 1);
    ASSERT_EQ(out.size(), std::size_t(3 * n));
    EXPECT_GT(MaxAbs(out, 2 * n, 3 * n), 1000);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
    ASSERT_TRUE(outcome.StopPoint);
    // Both times are in seconds of sound: 192 of 640 samples, about 0.0044 s of 0.0145 s.
    EXPECT_DOUBLE_EQ(outcome.StopPoint->Done, 3.0 * n / 44100);
    EXPECT_DOUBLE_EQ(outcome.StopPoint->Whole, 10.0 * n / 44100);
}

// Stopped in the left channel, the sound ends there and its right channel is
// silent; stopped in the right one, the left is whole.
TEST_F(InvFourieProcTest, EscInStereoKeepsTheLeftChannelsColumns)
{
    invFourie.InvFourStereo.SetChecked(true);
    auto picture = MakePicture(10, n, 0xFF00FF);
    // Polls run on from the left channel's ten columns into the right channel's. Poll 4 stops in
    // the left after four columns; poll 13 stops in the right after three, with all ten left ones
    // made.
    for (const int poll : {4, 13}) {
        StereoWaveSignal stereo(nullptr);
        platform.PressEscAtPoll(poll);
        ASSERT_TRUE(Run(*picture, stereo));
        const std::vector<double> left = Channel(stereo, 0, 2), right = Channel(stereo, 1, 2);
        const int kept = std::min(poll, 10);
        // A stop in the left channel shortens both channels, as they share one length.
        ASSERT_EQ(left.size(), std::size_t(kept * n)) << poll;
        EXPECT_GT(MaxAbs(left, (kept - 1) * n, kept * n), 1000) << poll;
        const int rightDone = std::max(0, poll - 10);
        EXPECT_EQ(MaxAbs(right, rightDone * n, right.size()), 0.0) << poll;
        if (rightDone > 0) {
            EXPECT_GT(MaxAbs(right, 0, rightDone * n), 1000) << poll;
        }
    }
}

// A rate that no WAV header holds is refused before the result changes; a
// text that is no number names its control.
TEST_F(InvFourieProcTest, SamplingRatesOutsideWhatAWavHeaderHoldsAreRefused)
{
    auto picture = MakePicture(4, n, White);
    sound.SetLength(10);
    // 0.5 is refused because it lies below 1, and 1073741824 is the first whole number above the
    // limit.
    for (const char* rate : {"0", "-44100", "0.5", "1073741824", "1e12"}) {
        invFourie.InvFourieSampling.SetText(rate);
        EXPECT_FALSE(Run(*picture, sound)) << rate;
        EXPECT_EQ(LastMessage(), "Error: Sampling rate must be in the range from 1 to 1073741823") << rate;
        EXPECT_EQ(sound.GetCount(), 10) << rate;
    }
    invFourie.InvFourieSampling.SetText("abc");
    try {
        Run(*picture, sound);
        // Reached only if Run returns without throwing; otherwise the test would pass without
        // having checked the message.
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Sampling, Hz (InvFourieSampling): 'abc' is not a valid floating point value");
    }
    EXPECT_EQ(sound.GetCount(), 10);
    // Both ends of the range are allowed. Mono takes two bytes a sample, so the highest rate gives
    // 2147483646 bytes per second, which the 32-bit header field holds.
    for (const char* rate : {"1", "1073741823"}) {
        invFourie.InvFourieSampling.SetText(rate);
        EXPECT_TRUE(Run(*picture, sound)) << rate;
        EXPECT_EQ(sound.m_Format.nSamplesPerSec, std::uint32_t(std::stoul(rate)));
        EXPECT_EQ(sound.m_Format.nAvgBytesPerSec, 2u * std::uint32_t(std::stoul(rate)));
    }
}

TEST_F(InvFourieProcTest, DecibelRangesOfZeroOrLessAreRefused)
{
    auto picture = MakePicture(4, n, White);
    sound.SetLength(10);
    for (const char* range : {"0", "-5", "abc"}) {
        invFourie.InvFourieRange.SetText(range);
        EXPECT_FALSE(Run(*picture, sound)) << range;
        EXPECT_EQ(LastMessage(), "Error: Decibel range must be in the range from 1 to 1000") << range;
        EXPECT_EQ(sound.GetCount(), 10) << range;
    }
    // The range field still holds abc. On the linear scale it is not consulted, so the run
    // succeeds.
    invFourie.InvFourieLog.SetChecked(false);
    EXPECT_TRUE(Run(*picture, sound));
}

// Rows that carry no picture data, above a short picture or shifted out, stay
// silent on the decibel scale as on the linear one.
TEST_F(InvFourieProcTest, RowsWithoutPictureDataAreSilentOnTheDecibelScale)
{
    UseRows(512);
    auto picture = MakePicture(6, n, Black);
    PaintRowFromBottom(*picture, 50, White);
    // At 512 rows, 22050 Hz is the full height of the picture, so both directions and the larger
    // shift leave no painted row in place.
    for (const char* shift : {"22050", "-22050", "30000"}) {
        invFourie.InvFourieTransposeEdit.SetText(shift);
        const std::vector<double> out = RunMono(*picture);
        EXPECT_EQ(MaxAbs(out, 0, out.size()), 0.0) << shift;
    }
    invFourie.InvFourieTransposeEdit.SetText("0");
    // This picture covers rows 0 to 255 of 512. Its grey has a level well above the bottom of the
    // scale, so the empty rows above it are compared with rows that do sound.
    auto shortPicture = MakePicture(6, n / 2, 0x808080);
    const std::vector<double> power = PowerSpectrumOf(RunMono(*shortPicture), 2 * n, 2 * n);
    EXPECT_LT(Total(power, n / 2 + 4), 1e-6 * Total(power));
}

TEST_F(InvFourieProcTest, EachRunDrawsNewPhases)
{
    auto picture = MakePicture(4, n, White);
    const std::vector<double> first = RunMono(*picture);
    const std::vector<double> second = RunMono(*picture);
    // The picture and settings are the same in both runs, so only the phases can differ. Tests of
    // this proc therefore measure levels and spectra and do not compare exact samples between
    // runs.
    EXPECT_NE(first, second);
}

} // namespace
