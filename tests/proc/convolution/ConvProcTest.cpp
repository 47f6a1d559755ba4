/*
 * Tests the convolution tab from its controls to the finished sound, and its kernel without
 * controls. A test writes a window file, lets ConvProc cut the loudest block from it, runs the
 * conversion into result and reads that back with Channel. The expected sound comes either from a
 * shifted source, when the window is a single click, or from a direct call of Convolve. Refused
 * runs are checked by what they leave unchanged in result, in the window and in the message list.
 */
#include "proc/ProcFixture.h"

#include "core/BlockUtils.h"
#include "proc/convolution/ConvControls.h"
#include "proc/convolution/ConvProc.h"
#include "proc/convolution/Convolution.h"
#include "proc/frame/Progress.h"
#include "support/TempFolder.h"
#include "support/WavWriter.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Sources and window files share this rate, and the result is expected to carry it too.
constexpr int Rate = 8000;

// Values that look like noise, within +-amplitude.
std::vector<std::int16_t> Noise(int count, int amplitude, int seed)
{
    std::vector<std::int16_t> samples(count);
    // The shifts and exclusive ors below would keep a zero state at zero for good, so the seed is
    // added to a large constant.
    std::uint32_t x = 2463534242u + seed;
    for (int i = 0; i < count; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Amplitude 100 takes x modulo 201, which is 0..200, and moves it to -100..100. The
        // amplitude may be at most 32767 for the cast to hold.
        samples[i] = static_cast<std::int16_t>(static_cast<int>(x % (2 * amplitude + 1)) - amplitude);
    }
    return samples;
}

std::vector<double> AsDoubles(const std::vector<std::int16_t>& samples)
{
    return std::vector<double>(samples.begin(), samples.end());
}

// Starts with block size 64, which tests rely on unless they call UseSize. The procs of a test
// share result, so one can show that a refused run leaves it alone.
class ConvProcTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        UseSize(64);
    }
    // The text of the last message box, in the plain box.
    std::string MessageText() const
    {
        const TRecordedMessage* message = platform.LastMessage();
        // A box titled "Error" gives an empty string, just as no box does, so a test expecting a
        // text fails on either.
        return message && message->Title != "Error" ? message->Text : std::string();
    }
    // The list is taken to start at 64 and to double from item to item: 64 is 2^6 and selects item
    // 0, 4096 is 2^12 and selects item 6. K must be a power of two.
    void UseSize(int K) { conv.ConvSizes.SetItemIndex(static_cast<int>(std::log2(K)) - 6); }
    std::string WindowFile(const std::vector<std::int16_t>& samples, std::uint16_t channels = 1)
    {
        // The counter gives each file a new name, so a path handed out earlier keeps its contents.
        const std::string path = folder.Path("window" + std::to_string(++files) + ".wav");
        WriteWav16(path, samples, Rate, channels);
        return path;
    }
    std::vector<double> WindowValues(const ConvProc& proc) const
    {
        const Block* window = proc.Window();
        // Without a window the list is empty, which differs from a silent window of K zeros.
        return window ? std::vector<double>(window->Data(), window->Data() + window->GetSize()) : std::vector<double>();
    }
    // The reference: the direct convolution of the source, stopped at the
    // given call, normalised and truncated.
    std::vector<double> Expected(const std::vector<double>& source, const Block& window, int stopAtCall = 0)
    {
        Block block(static_cast<int>(source.size()));
        std::copy(source.begin(), source.end(), block.Data());
        struct Calls {
            int made = 0;
            int stopAt;
        } calls{0, stopAtCall};
        Convolve(
            block, window,
            [](void* user) {
                auto* c = static_cast<Calls*>(user);
                // Returning false stops the convolution. The count is raised before the
                // comparison, so the first call is 1 and a stopAt of 0 is not met.
                return ++c->made != c->stopAt;
            },
            &calls, 100);
        WaveSignal expected(nullptr);
        expected.SetLength(block.GetSize());
        // ASSERT_TRUE needs a function returning void, so this one goes on after a failure.
        EXPECT_TRUE(expected.SetFromBlock(block, Rate));
        return Channel(expected, 0, 1);
    }
    void ExpectWithinOne(const std::vector<double>& made, const std::vector<double>& expected)
    {
        // The sizes have to agree before the loop, which indexes expected by the length of made.
        ASSERT_EQ(made.size(), expected.size());
        for (std::size_t i = 0; i < made.size(); ++i)
            ASSERT_NEAR(made[i], expected[i], 1.0) << "sample " << i;
    }

    TempFolder folder;
    int files = 0;
    WaveSignal result{nullptr};
};

struct ClickCase {
    int K;
    int p; // position of the click in the loudest block
};

class ConvClickTest : public ConvProcTest, public ::testing::WithParamInterface<ClickCase> {};

// A window that is zero but for one sample only moves and scales the source, so the result can be
// predicted without convolving.
TEST_P(ConvClickTest, ClickInTheLoudestBlockShiftsTheSource)
{
    const auto [K, p] = GetParam();
    UseSize(K);
    // Block 0 is loud but constant, block 1 holds the click, block 2 is
    // quieter noise; a partial block at the end is left out.
    std::vector<std::int16_t> file(3 * K + K / 2, 0);
    // These are the highest samples in the file, yet block 1 is the expected choice: a steady
    // level must not count as loudness.
    std::fill(file.begin(), file.begin() + K, 30000);
    file[K + p] = 20000;
    const std::vector<std::int16_t> quiet = Noise(K, 100, 1);
    std::copy(quiet.begin(), quiet.end(), file.begin() + 2 * K);
    const std::vector<double> source = AsDoubles(Noise(5000, 32767, 2));
    auto sound = MakeSound(source, Rate);
    ConvProc proc(sound.get(), &result, common, conv, window);
    ASSERT_TRUE(proc.LoadWindow(WindowFile(file)));
    std::vector<double> click(K, 0.0);
    // The window is the block divided by full scale, here about 0.61, with the other samples
    // exactly 0.
    click[p] = 20000.0 / 32767;
    EXPECT_EQ(WindowValues(proc), click);

    ASSERT_TRUE(proc.Process().HoldsResult());
    const std::vector<double> made = Channel(result, 0, 1);
    ASSERT_EQ(made.size(), source.size());
    EXPECT_EQ(result.m_Format.nSamplesPerSec, static_cast<unsigned>(Rate));
    // A click in the middle of the block leaves the source in place. For K = 64, p = 0 gives 32,
    // so sample i holds source sample i + 32 and the last 32 are silent; p = 63 gives -31 and
    // silences the first 31.
    const int shift = K / 2 - p;
    // The result is normalised after the shift, so the peak is sought among the source samples
    // that stay inside. One pushed out at an end must not set the scale.
    double peak = 0;
    for (int i = 0; i < 5000; ++i)
        if (i + shift >= 0 && i + shift < 5000)
            peak = std::max(peak, std::fabs(source[i + shift]));
    for (int i = 0; i < 5000; ++i) {
        const double moved = i + shift >= 0 && i + shift < 5000 ? source[i + shift] * 32767 / peak : 0.0;
        ASSERT_NEAR(made[i], moved, 1.0) << "sample " << i;
    }
    // The bar has to be back at its start once the conversion is over.
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

// Size 64 covers the first, middle and last position of a block; the larger sizes put the click
// far to either side of the middle, up to a shift of 2048 - 4000 = -1952.
INSTANTIATE_TEST_SUITE_P(Positions, ConvClickTest,
                         ::testing::Values(ClickCase{64, 0}, ClickCase{64, 32}, ClickCase{64, 63}, ClickCase{512, 3},
                                           ClickCase{4096, 4000}));

// This is the shortest file that still loads, since it holds one whole block and no remainder.
TEST_F(ConvProcTest, WindowOfExactlyTheBlockSizeIsThatBlock)
{
    const std::vector<std::int16_t> file = Noise(64, 20000, 3);
    auto sound = MakeSound(AsDoubles(Noise(1000, 1000, 4)), Rate);
    ConvProc proc(sound.get(), &result, common, conv, window);
    ASSERT_TRUE(proc.LoadWindow(WindowFile(file)));
    std::vector<double> expected;
    for (std::int16_t s : file)
        expected.push_back(s / 32767.0);
    EXPECT_EQ(WindowValues(proc), expected);
    EXPECT_TRUE(LastMessage().empty());
}

// A refused load must report the reason and leave the window loaded before it usable.
TEST_F(ConvProcTest, FileShorterThanTheBlockKeepsTheOldWindow)
{
    auto sound = MakeSound(AsDoubles(Noise(1000, 1000, 4)), Rate);
    ConvProc proc(sound.get(), &result, common, conv, window);
    ASSERT_TRUE(proc.LoadWindow(WindowFile(Noise(64, 20000, 5))));
    const std::vector<double> old = WindowValues(proc);

    // One sample short of the block size of 64.
    EXPECT_FALSE(proc.LoadWindow(WindowFile(Noise(63, 20000, 6))));
    EXPECT_EQ(MessageText(), "File is too small: must be larger than the block size");
    EXPECT_EQ(WindowValues(proc), old);

    // A larger block size is too large for the same file.
    const std::string file = WindowFile(Noise(1000, 20000, 7));
    ASSERT_TRUE(proc.LoadWindow(file));
    UseSize(1024);
    // Without this the message of the first refusal could pass for that of the second.
    platform.Messages.clear();
    EXPECT_FALSE(proc.LoadWindow(file));
    EXPECT_EQ(MessageText(), "File is too small: must be larger than the block size");
    // The window still has the 64 samples loaded under the old size, although the list now says
    // 1024.
    EXPECT_EQ(WindowValues(proc).size(), 64u);
}

// The three samples set here, one of them 77, stand for an earlier result that each refused run
// has to leave as it was.
TEST_F(ConvProcTest, FailedConvolutionKeepsThePreviousResult)
{
    result.SetLength(3);
    result.Data()[1] = 77;
    auto silentSource = MakeSound(std::vector<double>(2000, 0.0), Rate);
    auto empty = MakeSound({}, Rate);
    auto loud = MakeSound(AsDoubles(Noise(2000, 9000, 8)), Rate);
    // A source of zeros and one without samples both have no peak to normalise by.
    for (WaveSignal* source : {silentSource.get(), empty.get()}) {
        ConvProc proc(source, &result, common, conv, window);
        ASSERT_TRUE(proc.LoadWindow(WindowFile(Noise(200, 9000, 9))));
        EXPECT_FALSE(proc.Process().HoldsResult());
    }
    ConvProc silentWindow(loud.get(), &result, common, conv, window);
    // Silence is no reason to refuse the file: the window loads as 64 zeros, and it is Process
    // that gives no result.
    ASSERT_TRUE(silentWindow.LoadWindow(WindowFile(std::vector<std::int16_t>(300, 0))));
    EXPECT_EQ(WindowValues(silentWindow), std::vector<double>(64, 0.0));
    EXPECT_FALSE(silentWindow.Process().HoldsResult());

    EXPECT_EQ(result.GetCount(), 3);
    EXPECT_EQ(result.Data()[1], 77);
    // These refusals are silent, unlike a file that is too short, which shows a box.
    EXPECT_TRUE(platform.Messages.empty());
}

// The kernel alone, given the signals and a window, without a control.
TEST_F(ConvProcTest, TheKernelCutsAndConvolvesWithSignalsAlone)
{
    // Block 0 is loud but constant, block 1 holds the click.
    std::vector<double> file(3 * 16 + 5, 0.0);
    std::fill(file.begin(), file.begin() + 16, 30000.0);
    file[16 + 3] = 20000.0;
    const auto windowSound = MakeSound(file, Rate);
    // The file has 3 * 16 + 5 = 53 samples, so it cannot fill one block of 64.
    EXPECT_FALSE(LoudestBlock(*windowSound, 64)) << "shorter than one block";
    const std::optional<Block> cut = LoudestBlock(*windowSound, 16);
    // The block is dereferenced below, so the test has to end here if there is none.
    ASSERT_TRUE(cut);
    std::vector<double> click(16, 0.0);
    click[3] = 20000.0 / windowSound->GetMaxSample(); // divided by full scale
    EXPECT_EQ(std::vector<double>(cut->Data(), cut->Data() + cut->GetSize()), click);

    const std::vector<double> source = AsDoubles(Noise(500, 30000, 21));
    const auto sound = MakeSound(source, Rate);
    TNoProgress progress;
    EXPECT_EQ(ConvolveSound(*sound, result, *cut, progress).Kind, TOutcomeKind::Produced);
    ExpectWithinOne(Channel(result, 0, 1), Expected(source, *cut));
    EXPECT_EQ(result.m_Format.nSamplesPerSec, static_cast<unsigned>(Rate));

    const std::vector<double> before = Channel(result, 0, 1);
    // A window of zeros is refused with an empty message, and result keeps the sound of the
    // successful run above.
    Block silence(16);
    silence.Fill(0.0);
    const TOutcome silent = ConvolveSound(*sound, result, silence, progress);
    EXPECT_TRUE(silent.IsRefused());
    EXPECT_EQ(silent.Message, "");
    EXPECT_EQ(Channel(result, 0, 1), before);
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(ConvProcTest, EscDeliversTheConvolvedHeadAndTheRawTail)
{
    const std::vector<double> source = AsDoubles(Noise(3000, 30000, 10));
    auto sound = MakeSound(source, Rate);
    ConvProc proc(sound.get(), &result, common, conv, window);
    ASSERT_TRUE(proc.LoadWindow(WindowFile(Noise(64, 30000, 11))));
    // Esc at the second poll ends the convolution early, but the outcome still holds a result,
    // unlike a refusal.
    platform.PressEscAtPoll(2);
    ASSERT_TRUE(proc.Process().HoldsResult());
    const std::vector<double> made = Channel(result, 0, 1);
    // The reference stops at its own second callback, so both must poll at the same places for the
    // head and tail to meet at the same sample.
    ExpectWithinOne(made, Expected(source, *proc.Window(), 2));
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

TEST_F(ConvProcTest, WindowComesFromTheNamedFileOrTheDialog)
{
    const std::vector<double> source = AsDoubles(Noise(2000, 30000, 12));
    auto sound = MakeSound(source, Rate);
    const std::string named = WindowFile(Noise(64, 30000, 13));

    // Nothing named and the dialog cancelled.
    ConvProc none(sound.get(), &result, common, conv, window);
    // The answers are queued before the run that uses them; Process opens the dialog itself when
    // no window is loaded or named.
    platform.PushCancel();
    EXPECT_FALSE(none.Process().HoldsResult());
    EXPECT_EQ(MessageText(), "Convolution window must be specified first!");
    ASSERT_EQ(platform.Dialogs.size(), 1u);

    // The dialog's file is named on the tab and used.
    platform.PushFile(named);
    ConvProc chosen(sound.get(), &result, common, conv, window);
    ASSERT_TRUE(chosen.Process().HoldsResult());
    // The label is how the choice reaches later conversions: the next proc starts without a window
    // and finds the file there.
    EXPECT_EQ(conv.ConvolutionWindowLabel.Text(), named);
    ExpectWithinOne(Channel(result, 0, 1), Expected(source, *chosen.Window()));

    // The named file is used without a dialog.
    ConvProc reloaded(sound.get(), &result, common, conv, window);
    ASSERT_TRUE(reloaded.Process().HoldsResult());
    // The count stays at the two dialogs from the cancelled and the chosen run.
    EXPECT_EQ(platform.Dialogs.size(), 2u);
    EXPECT_EQ(WindowValues(reloaded), WindowValues(chosen));
}

TEST_F(ConvProcTest, StereoWindowFileGivesTheChannelTheWindowChooses)
{
    std::vector<std::int16_t> stereo(2 * 64);
    // The left channel is a constant 100 and the right one a ramp, so sample 5 tells them apart:
    // 100 on the left, 500 on the right.
    for (int i = 0; i < 64; ++i) {
        stereo[2 * i] = 100;
        stereo[2 * i + 1] = static_cast<std::int16_t>(i * 100);
    }
    auto sound = MakeSound(AsDoubles(Noise(500, 1000, 14)), Rate);
    ConvProc proc(sound.get(), &result, common, conv, window);
    const std::string file = WindowFile(stereo, 2);
    // The window's answer is set before each load, because the channel is asked for while the file
    // is being loaded.
    window.Channel = 1;
    ASSERT_TRUE(proc.LoadWindow(file));
    EXPECT_DOUBLE_EQ(WindowValues(proc)[5], 500 / 32767.0);
    window.Channel = 0;
    ASSERT_TRUE(proc.LoadWindow(file));
    EXPECT_DOUBLE_EQ(WindowValues(proc)[5], 100 / 32767.0);
    // The second load of the same file asks again instead of keeping the first answer.
    EXPECT_EQ(window.ChannelAsked, (std::vector<std::string>{file, file}));
}

} // namespace
