/*
 * Drives the spectrum window through a scripted platform and checks its curves, labels and pixels
 * against sounds whose spectrum is known in advance. The fixture loads a sound, queues a callback
 * for the modal loop and opens the view. The callback operates the controls and copies out what it
 * needs while the window is open, and the expectations mostly follow once it has closed. Numeric
 * results are compared bit for bit with a plain serial reference that keeps each block's spectrum
 * and combines them afterwards. The other tests cover empty input, cancelling, thread counts,
 * recombining without a new analysis, and the mouse.
 */
#include "core/BloFft.h"
#include "core/Block.h"
#include "core/BlockUtils.h"
#include "core/ThreadPool.h"
#include "signals/WaveSignal.h"
#include "toolkit/Canvas.h"
#include "support/ScriptedPlatform.h"
#include "ui/SpectrumSums.h"
#include "ui/tlspectr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// With blocks of 1024 a bin is 44100 / 1024 = 43.07 Hz wide, and the bin numbers expected below
// follow from that: 1000 Hz falls at 23.2, so bin 23, 3100 Hz at 71.98, so bin 72, and 8000 Hz at
// 185.8, so bin 186.
constexpr int Rate = 44100;
constexpr int N = 1024; // item 5 of the block sizes
constexpr int n = N / 2;

// The sum of sines amplitude[i] · sin(2π · hz[i] · t), in 16-bit values.
std::vector<std::int16_t> Tones(int count, std::vector<double> hz, std::vector<double> amplitude)
{
    std::vector<std::int16_t> values(count);
    for (int i = 0; i < count; ++i) {
        double v = 0;
        for (std::size_t k = 0; k < hz.size(); ++k)
            v += amplitude[k] * std::sin(2 * M_PI * hz[k] * i / Rate);
        // The amplitudes of one call must add up to no more than 32767, or the cast to 16 bits
        // could no longer hold the rounded sum.
        values[i] = static_cast<std::int16_t>(std::lround(v));
    }
    return values;
}

// The spectra of the blocks combined as a store of every block's spectrum would combine them.
struct StoredSpectra {
    Block sum;
    Block maximum;
    double energy = 0;
    // Block k starts at value k * hop, so values must hold at least (blocks - 1) * hop + N
    // entries; nothing here checks that. The caller works out the number of blocks itself, which
    // makes the count an independent expectation too.
    StoredSpectra(const std::vector<std::int16_t>& values, int hop, int blocks, bool hann)
    {
        sum.Resize(n);
        maximum.Resize(n);
        std::vector<Block> spectra;
        for (int k = 0; k < blocks; ++k) {
            Block block(N);
            for (int m = 0; m < N; ++m)
                block[m] = values[k * hop + m] / 32767.0;
            block.RemoveMean();
            // The deviation has to be taken before Spectrum replaces the samples in the block. The
            // energy is thus the sum of the blocks' variances, with any constant offset already
            // removed.
            const double deviation = block.StdDev();
            energy += deviation * deviation;
            Spectrum(block, hann, false);
            spectra.emplace_back(n);
            spectra.back().Copy(block);
        }
        // The spectra are added strictly in block order. Floating-point addition is not
        // associative, so another order could change the last bits and break the exact
        // comparisons.
        for (const Block& s : spectra) {
            sum += s;
            MaxWith(maximum, s);
        }
    }
};

// Stricter than comparing values: 0.0 and -0.0 differ here, and no rounding difference is
// tolerated. The sizes are compared first so that memcmp never reads past the shorter block.
bool SameBits(const Block& a, const Block& b)
{
    return a.GetSize() == b.GetSize() && std::memcmp(a.Data(), b.Data(), sizeof(double) * a.GetSize()) == 0;
}

// The platform is installed before the view is created and removed only after the view is
// destroyed, so the view has a platform for its whole life. One view serves all the Show calls of
// a test, so settings and results carry over from one call to the next, and several tests rely on
// that.
class SpectrumViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPlatform(&platform);
        // The image is n pixels wide, so an x coordinate in these tests is also a bin number.
        view = std::make_unique<TSpectrumForm>();
        // One pixel per bin.
        view->Image1.SetBounds(0, 0, n, 300);
    }
    void TearDown() override
    {
        view.reset();
        SetPlatform(nullptr);
    }

    // Sets the mono format anew each time, so a test that wants stereo must change the channel
    // count after this call.
    void SetSound(const std::vector<std::int16_t>& values)
    {
        sound.SetFormatMono16(Rate);
        sound.SetLength(static_cast<int>(values.size()));
        std::copy(values.begin(), values.end(), sound.Data());
    }

    // Shows the sound with blocks of the list item sizeIndex; action runs while it is open.
    void Show(const std::vector<std::int16_t>& values, const std::function<void()>& action = {}, int sizeIndex = 5)
    {
        SetSound(values);
        // The callback must be queued before ShowSound, which runs it from inside its modal loop.
        // The default sizeIndex 5 selects blocks of N.
        platform.PushModal([&](TForm&) {
            if (action)
                action();
        });
        view->ShowSound(sound, sizeIndex);
    }

    // Moves the mouse to column x, which is bin x, and returns the text the view then puts in its
    // label. It gives the curve's values only while a curve is shown; otherwise the label carries
    // the reason there is none.
    std::string Readout(int x)
    {
        view->Image1.MouseMove(0, x, 10);
        return view->Label1.Caption();
    }

    TScriptedPlatform platform;
    WaveSignal sound{nullptr};
    std::unique_ptr<TSpectrumForm> view;
};

TEST_F(SpectrumViewTest, AFullScaleSineAt1000HzReadsAsSuch)
{
    std::string atPeak;
    // Not a valid bin, so the test fails if the callback never runs.
    int peak = -1;
    Show(Tones(Rate, {1000}, {32767}), [&] {
        peak = view->Averaged->MinMax().iMax;
        atPeak = Readout(peak);
    });
    EXPECT_EQ(peak, 23) << "bins are 43.07 Hz wide";
    EXPECT_EQ(atPeak.rfind("[23]  991 Hz ", 0), 0u) << atPeak;
    EXPECT_EQ(view->LevelLabel.Caption(), "Aver. level -3.0 dB");
    EXPECT_EQ(view->RightLabel.Caption(), "22050 Hz");
    EXPECT_EQ(view->Caption(), "Spectrum");
    EXPECT_TRUE(platform.Messages.empty());
}

// Of a stereo sound the view shows the channel chosen, or both: the left
// in red, the right in blue, on one scale.
TEST_F(SpectrumViewTest, AStereoSoundShowsItsLeftItsRightOrBothChannels)
{
    // The two tones peak at bins 23 and 72, so the peak alone tells which channel a curve was made
    // from.
    const std::vector<std::int16_t> left = Tones(8 * N, {1000}, {30000});
    const std::vector<std::int16_t> right = Tones(8 * N, {3100}, {30000});
    std::vector<std::int16_t> frames;
    for (std::size_t i = 0; i < left.size(); ++i) {
        frames.push_back(left[i]);
        frames.push_back(right[i]);
    }
    struct Case {
        int item;
        int peak;
        int secondPeak; // -1: no second curve
    };
    // Item 2 shows both channels, 0 the left and 1 the right. Both comes first, so a second curve
    // left over from it would be noticed in the cases that follow on the same view.
    for (const Case& c : {Case{2, 23, 72}, Case{0, 23, -1}, Case{1, 72, -1}}) {
        SCOPED_TRACE(c.item);
        view->ChannelComboBox.SetItemIndex(c.item);
        // Red on the left tone's column, blue anywhere (the cursor line is red too).
        int peak = -1, secondPeak = -1, redAtLeftTone = 0, blue = 0;
        bool panel = false;
        SetSound(frames);
        // This turns the interleaved values into left and right pairs. ShowSound is called
        // directly below because Show would load the sound again as mono.
        sound.m_Format.nChannels = 2;
        platform.PushModal([&](TForm&) {
            panel = view->ChannelPanel.Visible();
            peak = view->Averaged->MinMax().iMax;
            if (view->SecondAveraged)
                secondPeak = view->SecondAveraged->MinMax().iMax;
            const TBitmap& plot = view->Image1.Picture();
            for (int y = 0; y < plot.Height(); ++y) {
                redAtLeftTone += plot.ScanLine(y)[23] == (0xFF000000u | 0xFF0000u);
                for (int x = 0; x < plot.Width(); ++x)
                    blue += plot.ScanLine(y)[x] == (0xFF000000u | 0x0000FFu);
            }
        });
        view->ShowSound(sound, 5);
        EXPECT_TRUE(panel);
        EXPECT_EQ(peak, c.peak);
        EXPECT_EQ(secondPeak, c.secondPeak);
        if (c.secondPeak >= 0) {
            EXPECT_GT(redAtLeftTone, 0) << "the left curve in red";
        }
        EXPECT_EQ(blue > 0, c.secondPeak >= 0) << "the right curve in blue";
        // "Aver. level " is 12 characters long, so a channel letter right after it is found at
        // position 12. With a single curve no "L " may appear.
        EXPECT_EQ(view->LevelLabel.Caption().find("L "), c.secondPeak >= 0 ? 12u : std::string::npos)
            << view->LevelLabel.Caption();
    }
    bool panel = true;
    Show(left, [&] { panel = view->ChannelPanel.Visible(); });
    EXPECT_FALSE(panel) << "a mono sound has no channel to choose";
}

// The ratio is one of powers: (2000 / 20000)² = 0.01, shown as 1 %. Both tones lie exactly on a
// bin, which keeps leakage from disturbing the figure.
TEST_F(SpectrumViewTest, TheDistortionIsThePowerOfTheHarmonicsOverTheBin)
{
    // A tone on bin 32 with a tenth of its amplitude on bin 64: 1 % of its power.
    const double bin = static_cast<double>(Rate) / N;
    std::string fundamental, dc, high;
    Show(Tones(16 * N, {32 * bin, 64 * bin}, {20000, 2000}), [&] {
        fundamental = Readout(32);
        dc = Readout(0);
        // Bin 257 has its second harmonic at 514, beyond the last bin 511, so there is nothing to
        // form a ratio from. Bin 0 has no harmonics apart from itself.
        high = Readout(n / 2 + 1);
    });
    EXPECT_NE(fundamental.find(" harm.dist. 1 %"), std::string::npos) << fundamental;
    EXPECT_EQ(dc.find("harm.dist."), std::string::npos) << dc;
    EXPECT_EQ(high.find("harm.dist."), std::string::npos) << high;
}

// Pairs an entry of the overlap list with the distance in values between the starts of successive
// blocks: item 0 is no overlap, item 2 is 50 % and item 3 is 75 %.
struct OverlapCase {
    int item;
    int hop;
};

class SpectrumOverlapTest : public SpectrumViewTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SpectrumOverlapTest, BlocksFollowEachOtherByTheHopAndTheSumsMatchStoredSpectra)
{
    const OverlapCase c = GetParam();
    const std::vector<std::int16_t> values = Tones(10 * N, {700, 3100}, {9000, 3000});
    SetSound(values);
    view->OverlappedComboBox.SetItemIndex(c.item);
    int count = 0;
    Block averaged, held;
    Show(values, [&] {
        count = view->Sums.Count();
        // The average has to be copied before the style changes, because Averaged then holds the
        // maximum instead.
        averaged = *view->Averaged;
        view->AverStyleComboBox.Select(1);
        held = *view->Averaged;
    });
    // The expected counts are 9, 18 and 36 for hops of 1024, 512 and 256. A sound of exactly one
    // block therefore gives none: a block and a hop are needed for the first.
    const int blocks = (10 * N - N) / c.hop;
    EXPECT_EQ(count, blocks);
    const StoredSpectra stored(values, c.hop, blocks, true);
    EXPECT_TRUE(SameBits(view->Sums.Sum(), stored.sum));
    EXPECT_TRUE(SameBits(view->Sums.Maximum(), stored.maximum));
    Block mean = stored.sum;
    // Multiplying by the reciprocal can round differently from dividing by the count, and the bits
    // must match those of the view.
    mean *= 1.0 / blocks;
    EXPECT_TRUE(SameBits(averaged, mean.ToDecibels()));
    Block maximum = stored.maximum;
    EXPECT_TRUE(SameBits(held, maximum.ToDecibels()));
}

INSTANTIATE_TEST_SUITE_P(Overlaps, SpectrumOverlapTest,
                         ::testing::Values(OverlapCase{0, N}, OverlapCase{2, N / 2}, OverlapCase{3, N / 4}));

// Of the 14 blocks about half contain each tone, so averaging costs each about 3 dB; the margin of
// 2 allows for the block across the change. The two tones lie 0.22 and 0.24 of a bin off their bin
// centres, so their held levels come out nearly alike.
TEST_F(SpectrumViewTest, HoldMaxKeepsEveryBinAtItsLoudestBlock)
{
    // A loud low tone, then a loud high one: the average halves each, the hold keeps both.
    std::vector<std::int16_t> values = Tones(8 * N, {1000}, {30000});
    const std::vector<std::int16_t> high = Tones(8 * N, {8000}, {30000});
    std::copy(high.begin() + 4 * N, high.end(), values.begin() + 4 * N);
    double averagedLow = 0, heldLow = 0, heldHigh = 0;
    Show(values, [&] {
        averagedLow = (*view->Averaged)[23];
        view->AverStyleComboBox.Select(1);
        heldLow = (*view->Averaged)[23];
        heldHigh = (*view->Averaged)[186];
    });
    EXPECT_GT(heldLow, averagedLow + 2.0);
    EXPECT_NEAR(heldLow, heldHigh, 1.0);
}

// One sound that yields no curve, with the readout and level text expected for it. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct EmptyCase {
    const char* name;
    std::vector<std::int16_t> values;
    const char* reason;
    const char* level;
};

class SpectrumEmptyTest : public SpectrumViewTest, public ::testing::WithParamInterface<EmptyCase> {};

// A constant sound counts as silent because each block loses its mean. The short one has 1535
// values, one fewer than the 1536 that a block of 1024 and a hop of 512 need, so it is reported as
// too short, not as silent.
TEST_P(SpectrumEmptyTest, NoCurveAndTheReasonInTheReadout)
{
    const EmptyCase& c = GetParam();
    std::string readout;
    Show(c.values, [&] { readout = Readout(40); });
    EXPECT_EQ(view->Averaged, nullptr);
    EXPECT_EQ(readout, c.reason);
    EXPECT_EQ(view->LevelLabel.Caption(), c.level);
    EXPECT_TRUE(platform.Messages.empty());
    EXPECT_EQ(view->Image1.Canvas()->Pixels(n / 2, 150), clWhite);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SpectrumEmptyTest,
                         ::testing::Values(EmptyCase{"Silent", std::vector<std::int16_t>(4 * N, 0),
                                                     "Silent sound: no spectrum to show", "Aver. level: silence"},
                                           EmptyCase{"OnlyDC", std::vector<std::int16_t>(4 * N, 1234),
                                                     "Silent sound: no spectrum to show", "Aver. level: silence"},
                                           EmptyCase{"ShorterThanABlockAndAHop",
                                                     std::vector<std::int16_t>(N + N / 2 - 1, 500),
                                                     "The sound is too short for blocks of 1024", "Level"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second sound has 8192 values, exactly one block at the new size and so no block at all. The
// sums must still take the new size, 8192 / 2 = 4096 bins, and hold a count of zero.
TEST_F(SpectrumViewTest, AShorterSoundAfterALongerOneKeepsNothingOfIt)
{
    Show(Tones(8 * N, {1000}, {30000}));
    ASSERT_NE(view->Averaged, nullptr);
    // The next sound is too short for blocks of 8192.
    Show(Tones(8 * N, {1000}, {30000}), {}, 8);
    EXPECT_EQ(view->Averaged, nullptr);
    EXPECT_EQ(view->Sums.Count(), 0);
    EXPECT_EQ(view->Sums.Sum().GetSize(), 4096);
    EXPECT_EQ(view->LevelLabel.Caption(), "Level");
}

// The platform's poll count serves as a measure of analysis runs: it must stay put while the
// range, the style or the activation changes, and go up by one when a new block size forces a new
// analysis.
TEST_F(SpectrumViewTest, RangeAndStyleRecombineWithoutAnalysingAgain)
{
    int pollsAfterShow = 0, pollsAfterRange = 0, pollsAfterSize = 0;
    double bottom60 = 0, bottom70 = 0;
    Show(Tones(8 * N, {1000}, {30000}), [&] {
        pollsAfterShow = platform.Polls;
        bottom60 = view->PlotBottom;
        view->FourieUpDown.ClickButton(btNext);
        view->AverStyleComboBox.Select(1);
        view->Activate();
        bottom70 = view->PlotBottom;
        pollsAfterRange = platform.Polls;
        view->specSizes.Select(4);
        pollsAfterSize = platform.Polls;
    });
    EXPECT_EQ(view->ScaleRange.Text(), "70");
    EXPECT_EQ(bottom70, bottom60 - 10);
    EXPECT_EQ(pollsAfterShow, 1) << "one poll per chunk of blocks";
    EXPECT_EQ(pollsAfterRange, pollsAfterShow) << "neither range, style nor activation analyses again";
    EXPECT_EQ(pollsAfterSize, pollsAfterShow + 1);
    EXPECT_EQ(view->AverStyleComboBox.ItemIndex(), 1) << "activation resets no choice";
}

// Blocks of N at 50 % overlap in one chunk of the analysis.
constexpr int BlocksPerChunk = kSpectrumChunkValues / (N / 2);

TEST_F(SpectrumViewTest, EscKeepsTheChunksDoneAndAveragesOverThem)
{
    // The length gives exactly three chunks of blocks: ((3 * BlocksPerChunk + 2) * 512 - 1024) /
    // 512 = 3 * BlocksPerChunk. Esc at the second poll leaves two of them, so the chunk finished
    // before that poll still counts, and the mean divides by the blocks done, not by those
    // planned.
    const std::vector<std::int16_t> values = Tones((3 * BlocksPerChunk + 2) * N / 2, {500, 2500}, {20000, 5000});
    platform.PressEscAtPoll(2);
    Block averaged;
    Show(values, [&] { averaged = *view->Averaged; });
    EXPECT_EQ(view->Sums.Count(), 2 * BlocksPerChunk);
    Block mean = StoredSpectra(values, N / 2, 2 * BlocksPerChunk, true).sum;
    mean *= 1.0 / (2 * BlocksPerChunk);
    EXPECT_TRUE(SameBits(averaged, mean.ToDecibels()));
}

TEST_F(SpectrumViewTest, TheSumsAreTheSameBitsForAnyNumberOfThreads)
{
    // The thread count outlives the test, so the destructor resets it however the test ends.
    struct TThreadCountReset {
        ~TThreadCountReset() { SetThreadCount(0); }
    } reset;
    // Two full chunks and part of a third.
    const int blocks = 2 * BlocksPerChunk + 37;
    const std::vector<std::int16_t> values = Tones((blocks + 2) * N / 2, {440, 6100}, {15000, 900});
    const StoredSpectra stored(values, N / 2, blocks, true);
    // The same view is shown three times, so the exact count also proves that each run starts from
    // empty sums.
    for (const int threads : {1, 3, 8}) {
        SetThreadCount(threads);
        Show(values);
        EXPECT_EQ(view->Sums.Count(), blocks) << threads;
        EXPECT_TRUE(SameBits(view->Sums.Sum(), stored.sum)) << threads;
        EXPECT_TRUE(SameBits(view->Sums.Maximum(), stored.maximum)) << threads;
        EXPECT_EQ(view->Sums.Energy(), stored.energy) << threads;
    }
}

// Index 5 is 1024 and each step doubles it, so 8 is 8192 and 9 would be 16384. The second call
// passes -1 and must leave the 8192 chosen by the first.
TEST_F(SpectrumViewTest, TheBlockSizeIndexIsClampedToTheList)
{
    // "16384", the last size of the analysis, is beyond this list.
    Show(Tones(40000, {1000}, {30000}), {}, 9);
    EXPECT_EQ(view->specSizes.Text(), "8192");
    EXPECT_TRUE(platform.Messages.empty());
    Show(Tones(40000, {1000}, {30000}), {}, -1);
    EXPECT_EQ(view->specSizes.Text(), "8192") << "no selection to copy keeps the view's own";
}

TEST_F(SpectrumViewTest, AClickMarksThePointWithALineThatStaysWhenTheMouseMoves)
{
    // The peak of the sine's bin 23 lies near the top: the mark's line runs down to the click.
    TColor before = clNone, after = clNone;
    Show(Tones(8 * N, {1000}, {30000}), [&] {
        before = view->Image1.Canvas()->Pixels(23, 200);
        // The click is at y 250 and the pixel looked at is at y 200, above it in the same column,
        // so it lies on the mark's line. The move to column 300 then makes sure that following the
        // mouse does not wipe the mark.
        view->Image1.MouseUp(mbLeft, 0, 23, 250);
        view->Image1.MouseMove(0, 300, 100);
        after = view->Image1.Canvas()->Pixels(23, 200);
    });
    EXPECT_NE(before, clBlack);
    EXPECT_EQ(after, clBlack);
}

} // namespace
