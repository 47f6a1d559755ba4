/*
 * Turns small painted pictures into sound and checks the samples by their spectrum, peaks and
 * length. A typical test paints rows counted from the bottom, sets the controls, calls RunThreads
 * and reads the result back through Samples. A painted row r of L rows sounds with a period of
 * 2L/r samples, and from this the expected spectral bins follow. Some tests instead compare the
 * result with PlainObjectWalk, a second computation that must start from the same random state.
 * That state is shared by picture making, synthesis and reference, so the order of the
 * SetRandomState calls matters.
 */
#include "proc/ObjectSynthesisFixture.h"

#include "core/Block.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "core/ThreadPool.h"
#include "proc/frame/Progress.h"
#include "proc/objects/ObjectSynthesis.h"
#include "proc/objects/PictureObjects.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

// Every test here starts with a block size of 256. A column gives as many samples as the smaller
// of the block size and the picture height, so a test that needs other lengths selects its own
// size before the run.
class ThreadsProcTest : public ObjectSynthesisTest {
protected:
    void SetUp() override
    {
        // The base goes first, so that nothing it sets up can replace the size chosen after it.
        ObjectSynthesisTest::SetUp();
        SelectSize(threads.ThreadSizes, 256);
    }
    // The rows of the strongest spectral peaks of the last 2048 samples, as
    // multiples of the frequency of row `row`.
    std::vector<double> PeakRatios(int row, int L)
    {
        // The last 2048 samples are used because the tone glides in at the start. The sound must
        // have at least that many samples, or the offset becomes negative.
        const std::vector<double> samples = Samples();
        const int N = 2048;
        const std::vector<int> peaks =
            PeaksWithin(WindowedPowerOf(samples, static_cast<int>(samples.size()) - N, N), 40);
        std::vector<double> ratios;
        // Row r of L has its peak at bin r * N / (2L). For row 40 of 256 that is 40 * 2048 / 512 =
        // 160, so a peak at bin 240 gives the ratio 1.5.
        for (const int bin : peaks)
            ratios.push_back(bin / (row * N / (2.0 * L)));
        return ratios;
    }
};

TEST_F(ThreadsProcTest, OneWhiteRowIsOneSteadySineOfItsRow)
{
    // Row 64 of 256 sounds at 64 * 44100 / 512 Hz, a period of 8 samples.
    auto picture = MakePicture(40, 256, Black);
    PaintRowFromBottom(*picture, 64, White);
    ASSERT_TRUE(RunThreads(*picture));
    const std::vector<double> samples = Samples();
    ASSERT_EQ(samples.size(), 40u * 256);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
    EXPECT_EQ(sound.m_Format.nChannels, 1);
    // Gliding in from 0 Hz and silence.
    EXPECT_LT(PeakOf(samples, 0, 16), 3000);
    // The offsets are 2048, 4096 and 10240 - 4096 = 6144, so the tone is checked early, in the
    // middle and up to the last sample.
    for (const int offset : {2048, 4096, static_cast<int>(samples.size()) - 4096}) {
        SCOPED_TRACE(offset);
        const std::vector<double> power = WindowedPowerOf(samples, offset, 4096);
        // A period of 8 samples fits 4096 / 8 = 512 times into the window, so the peak falls
        // exactly on a bin.
        EXPECT_EQ(PeakBin(power), 512);
        // The list must hold this one bin, so a second tone that came within the limit would fail
        // the test as well as a shifted one.
        EXPECT_EQ(PeaksWithin(power, 60), std::vector<int>{512});
    }
    // Steady to the last sample.
    EXPECT_GT(PeakOf(samples, samples.size() - 8, samples.size()), 30000);
}

TEST_F(ThreadsProcTest, NarrowPicturesEndSteady)
{
    // One column gives only 256 samples and two give 512, so there is little room for gliding in
    // before the end is measured.
    for (const int width : {1, 2}) {
        SCOPED_TRACE(width);
        auto picture = MakePicture(width, 256, Black);
        PaintRowFromBottom(*picture, 32, White);
        threads.ThreadAmplBar.SetPosition(1);
        threads.ThreadFreqBar.SetPosition(1);
        ASSERT_TRUE(RunThreads(*picture));
        const std::vector<double> samples = Samples();
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(width) * 256);
        // Row 32 of 256 has a period of 512 / 32 = 16 samples, which fits 128 / 16 = 8 times into
        // the window. At width 1 the window is the second half of the sound, so the tone must have
        // settled by sample 128.
        const std::vector<double> power = WindowedPowerOf(samples, static_cast<int>(samples.size()) - 128, 128);
        EXPECT_EQ(PeaksWithin(power, 50), std::vector<int>{8});
    }
}

TEST_F(ThreadsProcTest, ColoursMakeAccords)
{
    struct AccordCase {
        std::uint32_t colour;
        bool quint;
        std::vector<double> ratios;
    };
    // Red adds a major third and blue a minor third to the base tone, and the quint box adds a
    // fifth on top. Grey stays a single tone even with the box checked.
    const std::vector<AccordCase> cases = {
        {0xFF0000, false, {1, MajorThirdRatio()}},
        {0xFF0000, true, {1, MajorThirdRatio(), FifthRatio()}},
        {0x0000FF, false, {1, MinorThirdRatio()}},
        {0x0000FF, true, {1, MinorThirdRatio(), FifthRatio()}},
        {0x808080, false, {1}},
        {0x808080, true, {1}},
    };
    for (const AccordCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour << (c.quint ? " with quint" : ""));
        auto picture = MakePicture(24, 256, Black);
        PaintRowFromBottom(*picture, 40, c.colour);
        threads.ThreadQuintCheckBox.SetChecked(c.quint);
        ASSERT_TRUE(RunThreads(*picture));
        const std::vector<double> ratios = PeakRatios(40, 256);
        // The sizes are asserted first because the loop below uses one index for both lists. Each
        // expected list rises, so the peaks must also come in rising order.
        ASSERT_EQ(ratios.size(), c.ratios.size()) << testing::PrintToString(ratios);
        // One bin is 1 / 160 = 0.00625 of the base tone, so the tolerance of 0.01 covers the
        // rounding of a ratio to a whole bin but no wrong interval.
        for (std::size_t i = 0; i < ratios.size(); ++i)
            EXPECT_NEAR(ratios[i], c.ratios[i], 0.01);
    }
    // Without colours every stroke is a single tone.
    threads.ThreadColorCheckBox.SetChecked(false);
    auto picture = MakePicture(24, 256, Black);
    PaintRowFromBottom(*picture, 40, 0xFF0000);
    ASSERT_TRUE(RunThreads(*picture));
    // The quint box is still checked from the last case, so a single peak shows that turning
    // colours off removes the fifth as well as the third.
    EXPECT_EQ(PeakRatios(40, 256).size(), 1u);
}

// Share of the power below `below` bins in the windows after the first `skip` samples.
double LowShare(const std::vector<double>& samples, int skip, int below)
{
    // Both sums run over all windows before the division, so loud windows weigh more than quiet
    // ones. At least one full window with some power is needed, or the result is 0 / 0.
    double low = 0, total = 0;
    // The windows do not overlap, and a rest shorter than 512 is left out. With 8000 samples and a
    // skip of 1024 there are 13 windows, the last one ending at 7680.
    for (int offset = skip; offset + 512 <= static_cast<int>(samples.size()); offset += 512) {
        const std::vector<double> power = WindowedPowerOf(samples, offset, 512);
        // Bin `below` itself is not counted. It must not exceed the size of the spectrum.
        low += std::accumulate(power.begin(), power.begin() + below, 0.0);
        total += std::accumulate(power.begin(), power.end(), 0.0);
    }
    return low / total;
}

TEST_F(ThreadsProcTest, ADiagonalGlidesAndAStrokeTooSteepRestarts)
{
    // From row 60 up, one row or three rows per column; 200 samples per column.
    SelectSize(threads.ThreadSizes, 8192);
    // The block size of 8192 is larger than the height, so the 200 rows set the column length. The
    // steeper line ends at row 60 + 3 * 39 = 177 and so stays inside the picture.
    for (const int rise : {1, 3}) {
        auto picture = MakePicture(40, 200, Black);
        for (int x = 0; x < 40; ++x)
            PaintFromBottom(*picture, x, 60 + rise * x, White);
        ASSERT_TRUE(RunThreads(*picture));
        const std::vector<double> samples = Samples();
        ASSERT_EQ(samples.size(), 40u * 200);
        // Row 60 of 200 lies at bin 76 of 512; a restarted voice glides up
        // from 0 Hz in every column.
        const double share = LowShare(samples, 1024, 40);
        // The limit of 40 bins lies well below bin 76 of the lowest painted row, so power there
        // comes from a voice on its way up from 0 Hz. The two bounds are a factor of ten apart,
        // which keeps the cases clearly separate.
        if (rise == 1)
            EXPECT_LT(share, 1e-5);
        else
            EXPECT_GT(share, 1e-4);
    }
}

TEST_F(ThreadsProcTest, TheNegativeOfABlackRowOnWhiteIsThatRowsSine)
{
    auto picture = MakePicture(24, 256, White);
    PaintRowFromBottom(*picture, 64, Black);
    // With this button up the picture is read as its negative, so the one black row becomes the
    // only one that sounds.
    common.SpeedButton1.SetDown(false);
    // Set right before the run, so that the state can be compared with 1 afterwards.
    SetRandomState(1);
    ASSERT_TRUE(RunThreads(*picture));
    EXPECT_EQ(GetRandomState(), 1u) << "a single row takes no draw";
    const std::vector<double> samples = Samples();
    const std::vector<double> power = WindowedPowerOf(samples, static_cast<int>(samples.size()) - 2048, 2048);
    // Row 64 of 256 has a period of 8 samples, and 2048 / 8 = 256.
    EXPECT_EQ(PeaksWithin(power, 60), std::vector<int>{256});
}

TEST_F(ThreadsProcTest, SilenceAndMissingPixelsAreEmptyData)
{
    const auto previous = MakeSound({5, -7, 9}, 8000);
    // Three ways to have nothing to play: pixels that are all black, a signal without a bitmap,
    // and a picture of size zero.
    std::vector<std::unique_ptr<PictureSignal>> pictures;
    pictures.push_back(MakePicture(8, 32, Black));
    pictures.push_back(std::make_unique<PictureSignal>(nullptr));
    pictures.push_back(MakePicture(0, 0, Black));
    for (auto& picture : pictures) {
        // Each round starts from the same earlier sound at 8000 Hz, so the checks below show that
        // a refused run leaves both samples and format alone.
        sound.SetFormatMono16(8000);
        sound.SetLength(3);
        std::copy(previous->Data(), previous->Data() + 3, sound.Data());
        // Without this, the message of the round before could satisfy the check.
        platform.Messages.clear();
        EXPECT_FALSE(RunThreads(*picture));
        EXPECT_EQ(LastMessage(), "Error: Empty data!");
        EXPECT_EQ(Samples(), (std::vector<double>{5, -7, 9}));
        EXPECT_EQ(sound.m_Format.nSamplesPerSec, 8000u);
    }
}

// A picture of coloured strokes of random heights, with black between them.
std::unique_ptr<PictureSignal> StrokePicture(int width, int height, bool binary)
{
    // The pixels come from the shared random state, so a caller that needs a certain picture must
    // seed it first. Drawing also moves the state on, and so the tests seed again before the
    // synthesis.
    auto picture = MakePicture(width, height, Black);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // In binary mode about half of the pixels become white, otherwise about four of five
            // get a random colour. The second kind takes an extra draw for each coloured pixel, so
            // the two modes use up the state differently.
            if (binary) {
                if (Random31() % 2)
                    PaintFromBottom(*picture, x, y, White);
            } else if (Random31() % 5 != 0) {
                PaintFromBottom(*picture, x, y, static_cast<std::uint32_t>(Random31()) & 0xFFFFFF);
            }
        }
    return picture;
}

// Strokes of random colours, and white ones whose rows are all alike, where
// the first row drawn is taken without reading its threshold.
TEST_F(ThreadsProcTest, KeepsTheDrawsAndSumsOfThePlainWalk)
{
    for (const auto& [colours, binary] : {std::pair{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(std::to_string(colours) + (binary ? " white" : " coloured"));
        // Seed 3 fixes the picture. Seed 1 is then set twice, before the run and before the
        // reference, so that both make their draws from the same start.
        SetRandomState(3);
        auto picture = StrokePicture(24, 48, binary);
        threads.ThreadColorCheckBox.SetChecked(colours);
        threads.ThreadQuintCheckBox.SetChecked(true);
        threads.ThreadShowCheckBox.SetChecked(false);
        SetRandomState(1);
        ASSERT_TRUE(RunThreads(*picture));
        const std::uint64_t state = GetRandomState();
        // Makes sure that the run did draw. Otherwise the comparison of the two end states would
        // prove nothing.
        EXPECT_NE(state, 1u);
        SetRandomState(1);
        // The record must repeat the settings of the run: block size 256, rows by block, no sweep
        // step, the colour setting of the case and the quint.
        const std::vector<float> plain = PlainObjectWalk(*picture, TPlainWalk{256, true, 0.0f, colours, true});
        // Equal samples alone could hide a draw too many at the end. The equal state shows that
        // both walks took the same draws.
        EXPECT_EQ(GetRandomState(), state);
        ExpectSamplesOf(plain);
    }
}

// The kernel alone, given a record and the signals, without a control.
TEST_F(ThreadsProcTest, TheSynthesisTakesARecordAndSignalsAlone)
{
    SetRandomState(3);
    auto picture = StrokePicture(20, 48, false);
    TObjectSynthesisSettings settings;
    // A block of 32 is smaller than the 48 rows of the picture, unlike in the test above, where
    // the block is larger than the height.
    settings.blockSize = 32;
    settings.rowsByBlock = true;
    settings.choice = rcRandom;
    settings.rate = 8000.0f;
    settings.quint = true;
    // No track bar supplies the smoothing here, so the record must carry both templates itself.
    settings.ampTemplate = SmoothingTemplate(5);
    settings.freqTemplate = SmoothingTemplate(5);
    TNoProgress progress;
    SetRandomState(1);
    ASSERT_TRUE(SynthesizeObjects(*picture, sound, progress, settings).HoldsResult());
    const std::uint64_t state = GetRandomState();
    SetRandomState(1);
    // Block size, row mode and quint have to match the record above, and the state is set back to
    // 1 just before, or the two results drift apart.
    const std::vector<float> plain = PlainObjectWalk(*picture, TPlainWalk{32, true, 0.0f, true, true});
    EXPECT_EQ(GetRandomState(), state);
    ExpectSamplesOf(plain);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 8000u);
}

TEST_F(ThreadsProcTest, EveryThreadCountGivesTheSameSoundAndDraws)
{
    SetRandomState(11);
    auto picture = StrokePicture(30, 70, false);
    vibrations.VibrShowCheckBox.SetChecked(false);
    for (const bool sweep : {false, true}) {
        SCOPED_TRACE(sweep ? "Vibrations" : "Threads");
        // Declared inside the outer loop, so Threads is compared only with Threads and Vibrations
        // only with Vibrations.
        std::vector<double> first;
        std::uint64_t state = 0;
        // The count of 1 has to stay first, because its sound and end state are what the other
        // counts are compared with.
        for (const int count : {1, 2, 7}) {
            SetThreadCount(count);
            SetRandomState(1);
            ASSERT_TRUE(sweep ? RunVibrations(*picture) : RunThreads(*picture));
            if (count == 1) {
                first = Samples();
                state = GetRandomState();
            } else {
                EXPECT_EQ(Samples(), first) << count << " threads";
                EXPECT_EQ(GetRandomState(), state) << count << " threads";
            }
        }
    }
    // The count does not belong to the fixture's controls, so it is set back here to keep the 7
    // from reaching later tests.
    SetThreadCount(0);
}

TEST_F(ThreadsProcTest, ShowObjectsMarksACopyInThePreview)
{
    // Declared before the picture, so it is destroyed after the picture that draws on its canvas.
    TBitmap preview(40, 32);
    auto picture = MakePicture(8, 32, Black);
    picture->SetCanvas(preview.Canvas());
    for (int x = 0; x < 8; ++x)
        for (int y = 10; y <= 14; ++y)
            PaintFromBottom(*picture, x, y, White);
    threads.ThreadColorCheckBox.SetChecked(false);
    threads.ThreadShowCheckBox.SetChecked(true);
    SelectSize(threads.ThreadSizes, 64);
    SetRandomState(1);
    ASSERT_TRUE(RunThreads(*picture));
    const std::vector<double> first = Samples();
    // PixelAt counts rows from the top and the painting from the bottom: rows 10 to 14 of 32
    // become 31 - 10 = 21 up to 31 - 14 = 17. The picture must still be plain white there, without
    // marks.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(PixelAt(*picture, x, y), y >= 17 && y <= 21 ? White : Black) << x << "," << y;
    // The preview shows the marks: magenta on the lowest row, cyan on the highest.
    EXPECT_EQ(preview.ScanLine(21)[20] & 0xFFFFFF, 0xFF00FFu);
    EXPECT_EQ(preview.ScanLine(17)[20] & 0xFFFFFF, 0x00FFFFu);
    EXPECT_EQ(preview.ScanLine(19)[20] & 0xFFFFFF, White);
    // With the same seed a second run must sound the same, which it would not if the coloured
    // marks had got into the picture.
    SetRandomState(1);
    ASSERT_TRUE(RunThreads(*picture));
    EXPECT_EQ(Samples(), first);
}

TEST_F(ThreadsProcTest, EscKeepsThePartialSoundWithSilenceAfter)
{
    auto picture = MakePicture(10, 64, Black);
    PaintRowFromBottom(*picture, 8, White);
    SelectSize(threads.ThreadSizes, 64);
    // A column has 64 samples, so three finished columns end at sample 3 * 64 = 192. Sound is
    // expected in the third column and silence from there on.
    platform.PressEscAtPoll(3);
    // A run stopped by Esc still counts as a success and keeps the full length of 640 samples.
    ASSERT_TRUE(RunThreads(*picture));
    const std::vector<double> samples = Samples();
    ASSERT_EQ(samples.size(), 10u * 64);
    EXPECT_GT(PeakOf(samples, 128, 192), 30000);
    EXPECT_EQ(PeakOf(samples, 192, samples.size()), 0);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

TEST_F(ThreadsProcTest, RatesNoWavHeaderHoldsAreRefused)
{
    auto picture = MakePicture(4, 64, Black);
    PaintRowFromBottom(*picture, 8, White);
    // A number too large, one too small and a text that is no number all give the same message,
    // and no sound is made.
    for (const char* rate : {"1e12", "0", "abc"}) {
        threads.ThreadSampleEdit.SetText(rate);
        EXPECT_FALSE(RunThreads(*picture)) << rate;
        EXPECT_EQ(LastMessage(), "Error: Sampling rate must be in the range from 1 to 1073741823") << rate;
        EXPECT_EQ(sound.GetCount(), 0) << rate;
    }
    threads.ThreadSampleEdit.SetText("22050.7");
    ASSERT_TRUE(RunThreads(*picture));
    // The fraction is cut off, not rounded, as 22050.7 would otherwise give 22051.
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 22050u);
}

TEST_F(ThreadsProcTest, SnapToNotesMovesTheToneOntoTheTable)
{
    // Row 50 of 256 at Fs/L = 44100/256: 50 pi / 256 * 172.27 = 105.7 snaps to 103.83.
    auto picture = MakePicture(24, 256, Black);
    PaintRowFromBottom(*picture, 50, White);
    threads.ThreadSnapCheckBox.SetChecked(true);
    ASSERT_TRUE(RunThreads(*picture));
    const float scale = 44100.0f / 256;
    // The table works in Hz, so the angular frequency is multiplied by Fs/L for the lookup and
    // divided by it afterwards: 103.83 / 172.27 = 0.6027 per sample.
    const double w = SnapToNote(static_cast<float>(50 * std::numbers::pi / 256) * scale) / scale;
    const std::vector<double> samples = Samples();
    const std::vector<double> power = WindowedPowerOf(samples, static_cast<int>(samples.size()) - 4096, 4096);
    // 0.6027 / (2 pi) * 4096 is about bin 392.9. Without snapping the row would lie at 50 * 4096 /
    // 512 = 400, so the next check tells the two apart.
    EXPECT_NEAR(PeakBin(power), w / (2 * std::numbers::pi) * 4096, 1.0);
    EXPECT_GT(std::fabs(PeakBin(power) - 50 * 4096 / 512.0), 5);
}

TEST_F(ThreadsProcTest, OddShapesAndNoiseRunToTheEnd)
{
    struct ShapeCase {
        int width, height;
        bool binary;
    };
    // The heights include a single row, both 128 and 129, and 300, which is more than the block
    // size of 256.
    for (const ShapeCase& c : std::vector<ShapeCase>{{1, 1, false},
                                                     {1, 7, true},
                                                     {1, 300, false},
                                                     {300, 1, true},
                                                     {60, 129, false},
                                                     {60, 128, true},
                                                     {33, 65, true}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // A picture one row high is painted white throughout, since a random one of a single pixel
        // could be black and would be refused as empty.
        auto picture = c.height == 1 ? MakePicture(c.width, 1, White) : StrokePicture(c.width, c.height, c.binary);
        threads.ThreadShowCheckBox.SetChecked(c.binary);
        threads.ThreadColorCheckBox.SetChecked(!c.binary);
        ASSERT_TRUE(RunThreads(*picture));
        // The block size caps the column: 1 x 300 gives 256 samples, while 60 x 129 gives 60 * 129
        // = 7740.
        EXPECT_EQ(Samples().size(), static_cast<std::size_t>(c.width) * std::min(c.height, 256));
    }
}

TEST_F(ThreadsProcTest, ABlockSizeThatIsNoNumberRaises)
{
    auto picture = MakePicture(4, 64, White);
    threads.ThreadSizes.SetText("many");
    // The exception leaves RunThreads, unlike a bad sampling rate, which ends in a message and a
    // false result.
    EXPECT_THROW(RunThreads(*picture), EConvertError);
}

} // namespace
