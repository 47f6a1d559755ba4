/*
 * Checks the synthesis that sweeps its tone up and down over the white rows of a column. The tests
 * paint bands, single rows or random speckles, run RunVibrations or the kernel directly, and
 * examine the samples. Moving tones are measured sample by sample with LocalFrequency, steady ones
 * by their spectrum, and random pictures against PlainObjectWalk with the same settings. Row r of
 * H sounds at r pi / H per sample, while the block size alone sets the samples per column. Refused
 * settings must leave the earlier sound as it was.
 */
#include "proc/ObjectSynthesisFixture.h"

#include "core/Errors.h"
#include "core/Random.h"
#include "proc/frame/Progress.h"
#include "proc/objects/ObjectSynthesis.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

// Adds no setup of its own, so a test that selects no size gets 1024 samples per column.
class VibrationsProcTest : public ObjectSynthesisTest {};

// The angular frequency of the samples around t, from x[k-1] + x[k+1] = 2 cos(w) x[k].
double LocalFrequency(const std::vector<double>& x, std::size_t t, int half)
{
    // A least squares fit of 2 cos(w) over 2 * half + 1 samples, which is steadier than one
    // quotient and avoids dividing by a single sample near zero. With 0, 1, 0, -1 the neighbours
    // cancel, cross is 0 and the result is pi / 2.
    double cross = 0, square = 0;
    // The neighbours are read too, so the samples from t - half - 1 to t + half + 1 must exist,
    // and one of those in the inner range must not be zero.
    for (std::size_t k = t - half; k <= t + half; ++k) {
        cross += x[k] * (x[k - 1] + x[k + 1]);
        square += x[k] * x[k];
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos would give NaN.
    return std::acos(std::clamp(cross / (2 * square), -1.0, 1.0));
}

TEST_F(VibrationsProcTest, ABandSwingsItsFrequencyOverThePeriod)
{
    // Rows 20..30 of 64: from 20 pi / 64 to 30 pi / 64 and back every 200 samples.
    auto picture = MakePicture(8, 64, Black);
    for (int y = 20; y <= 30; ++y)
        PaintRowFromBottom(*picture, y, White);
    vibrations.VibrFreqBar.SetPosition(1);
    vibrations.VibrAmplBar.SetPosition(1);
    ASSERT_TRUE(RunVibrations(*picture));
    const std::vector<double> samples = Samples();
    ASSERT_EQ(samples.size(), 8u * 1024);
    const double middle = 25 * std::numbers::pi / 64;
    // The result of acos lies between 0 and pi, so the first value already replaces the starting
    // value of 10.
    double lowest = 10, highest = 0;
    int rises = 0;
    bool above = LocalFrequency(samples, 1000, 3) > middle;
    // The first 1000 samples are skipped to let the tone settle, and 7000 leaves room before the
    // end at 8192.
    for (std::size_t t = 1000; t < 7000; ++t) {
        const double w = LocalFrequency(samples, t, 3);
        lowest = std::min(lowest, w);
        highest = std::max(highest, w);
        // A rise counts only after the frequency has been below the middle by 0.03, so small
        // wobbles around the middle are not counted twice. The test must come before `above` is
        // updated, or no rise would ever be seen.
        if (!above && w > middle + 0.03)
            ++rises;
        if (w > middle + 0.03)
            above = true;
        else if (w < middle - 0.03)
            above = false;
    }
    // The bounds lie two rows inside the band of 20 to 30, because the estimate averages over
    // several samples and flattens the turning points.
    EXPECT_LT(lowest, 22 * std::numbers::pi / 64);
    EXPECT_GT(highest, 28 * std::numbers::pi / 64);
    // 6000 samples at 200 per swing make 30 rises. One more or less depends on where in a swing
    // the range begins.
    EXPECT_NEAR(rises, 30, 1) << "one swing per 200 samples";
}

TEST_F(VibrationsProcTest, ARowOfOnePixelIsSteadyAndEveryRowIsRead)
{
    // 1000 rows, 256 samples per column: row 100 sounds at 100 pi / 1000.
    SelectSize(vibrations.VibrSizes, 256);
    auto picture = MakePicture(12, 1000, Black);
    PaintRowFromBottom(*picture, 100, White);
    SetRandomState(1);
    ASSERT_TRUE(RunVibrations(*picture));
    // Neither the sweep nor the steady row takes a draw, so the state stays as it was set.
    EXPECT_EQ(GetRandomState(), 1u);
    const std::vector<double> samples = Samples();
    ASSERT_EQ(samples.size(), 12u * 256);
    const std::vector<double> power = WindowedPowerOf(samples, static_cast<int>(samples.size()) - 2048, 2048);
    // The period is 2 * 1000 / 100 = 20 samples, and 2048 / 20 = 102.4 rounds to bin 102. If the
    // block size of 256 stood for the height, the peak would be at bin 400.
    EXPECT_EQ(PeaksWithin(power, 60), std::vector<int>{102});
}

// Three pixels of four in random colours, the others black.
std::unique_ptr<PictureSignal> SpeckledPicture(int width, int height)
{
    // Draws from the shared random state, so the caller's seed decides the picture.
    auto picture = MakePicture(width, height, Black);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (Random31() % 4)
                PaintFromBottom(*picture, x, y, static_cast<std::uint32_t>(Random31()) & 0xFFFFFF);
    return picture;
}

TEST_F(VibrationsProcTest, KeepsTheSweepsAndSumsOfThePlainWalk)
{
    SetRandomState(3);
    auto picture = SpeckledPicture(20, 40);
    SelectSize(vibrations.VibrSizes, 64);
    // A negative period is accepted. It gives the step pi / -7, which the reference below must use
    // with the same sign.
    vibrations.VibrPeriodEdit.SetText("-7");
    vibrations.VibrShowCheckBox.SetChecked(false);
    ASSERT_TRUE(RunVibrations(*picture));
    ExpectSamplesOf(
        PlainObjectWalk(*picture, TPlainWalk{64, false, static_cast<float>(std::numbers::pi / -7), true, false}));
}

// The kernel alone, given a record and the signals, without a control.
TEST_F(VibrationsProcTest, TheSynthesisTakesARecordAndSignalsAlone)
{
    SetRandomState(5);
    auto picture = SpeckledPicture(16, 30);
    TObjectSynthesisSettings settings;
    settings.blockSize = 48;
    settings.rowsByBlock = false;
    settings.choice = rcSweep;
    // The record takes the phase step per sample, not the period: pi / 9 stands for a period of 9.
    settings.sweepStep = static_cast<float>(std::numbers::pi / 9);
    settings.rate = 22050.0f;
    settings.ampTemplate = SmoothingTemplate(5);
    settings.freqTemplate = SmoothingTemplate(5);
    TNoProgress progress;
    ASSERT_TRUE(SynthesizeObjects(*picture, sound, progress, settings).HoldsResult());
    // This walk gets the same block size, step and row mode as the record. No seed is set in
    // between, as the sweep takes no draws.
    ExpectSamplesOf(
        PlainObjectWalk(*picture, TPlainWalk{48, false, static_cast<float>(std::numbers::pi / 9), true, false}));
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 22050u);
}

TEST_F(VibrationsProcTest, BadPeriodsRaiseAndKeepTheResult)
{
    auto picture = MakePicture(4, 16, White);
    sound.SetFormatMono16(8000);
    sound.SetLength(2);
    sound.Data()[0] = 11;
    // The period divides pi, so 0 raises. The text 1.5 raises a different error because the period
    // has to be a whole number.
    vibrations.VibrPeriodEdit.SetText("0");
    EXPECT_THROW(RunVibrations(*picture), EZeroDivide);
    vibrations.VibrPeriodEdit.SetText("1.5");
    EXPECT_THROW(RunVibrations(*picture), EConvertError);
    // Only the first sample was written, so the 0 is the value SetLength left there. Both runs
    // must fail before they touch the sound.
    EXPECT_EQ(Samples(), (std::vector<double>{11, 0}));
}

TEST_F(VibrationsProcTest, ASoundTooLongIsRefusedBeforeItIsMade)
{
    SelectSize(vibrations.VibrSizes, 8192);
    // 262145 * 8192 = 2147491840 is past the range of a signed 32-bit number, so the length has to
    // be computed in a wider type for the message to show it correctly.
    auto picture = MakePicture(262145, 1, White);
    sound.SetFormatMono16(8000);
    sound.SetLength(2);
    sound.Data()[1] = -3;
    EXPECT_FALSE(RunVibrations(*picture));
    EXPECT_EQ(LastMessage(), "Error: The sound would have 2147491840 samples; at most 2147483647 fit in one sound.");
    EXPECT_EQ(Samples(), (std::vector<double>{0, -3}));
}

TEST_F(VibrationsProcTest, ShowObjectsMarksTheSweptRowsOfACopy)
{
    TBitmap preview(4, 32);
    auto picture = MakePicture(4, 32, Black);
    picture->SetCanvas(preview.Canvas());
    for (int y = 4; y <= 12; ++y)
        PaintRowFromBottom(*picture, y, White);
    ASSERT_TRUE(RunVibrations(*picture));
    for (int y = 0; y < 32; ++y) {
        // Rows 4 to 12 from the bottom are 31 - 4 = 27 up to 31 - 12 = 19 from the top. The
        // preview has the size of the picture, so its pixels match one to one.
        const bool band = y >= 19 && y <= 27;
        EXPECT_EQ(PixelAt(*picture, 1, y), band ? White : Black) << y;
        EXPECT_EQ(preview.ScanLine(y)[1] & 0xFFFFFF, band ? 0xFF00FFu : Black) << y;
    }
}

TEST_F(VibrationsProcTest, OddShapesRunToTheEnd)
{
    SelectSize(vibrations.VibrSizes, 64);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1, 1}, {1, 301}, {300, 1}, {40, 99}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        auto picture = MakePicture(width, height, Black);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (height == 1 || Random31() % 2)
                    PaintFromBottom(*picture, x, y, static_cast<std::uint32_t>(Random31()) | 0x010101);
        // Each painted pixel has at least 1 in every channel through the 0x010101 above, so none
        // turns out black by chance. With one row all pixels are painted.
        ASSERT_TRUE(RunVibrations(*picture));
        // The height does not matter here: 1 x 301 and 1 x 1 both give 64 samples.
        EXPECT_EQ(Samples().size(), static_cast<std::size_t>(width) * 64);
    }
}

} // namespace
