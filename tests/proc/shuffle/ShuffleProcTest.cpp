/*
 * Shuffles fragments of a known source through the text settings and traces the result back to the
 * source samples. Ramp supplies values whose position can be recognised, Set fills in the four
 * fields and Run writes to the fixture's result. Expected fragments come from repeating the same
 * random draws, so generator state 1 at the start of a run is part of what the tests rely on.
 * Refused input must leave result and generator as they were.
 */
#include "proc/ProcFixture.h"

#include "core/Numbers.h"
#include "core/Random.h"
#include "proc/shuffle/ShuffleControls.h"
#include "proc/shuffle/ShuffleProc.h"

#include <algorithm>
#include <string>

namespace {

class ShuffleProcTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        // The separator is shared by the whole program, so the earlier one is kept for TearDown;
        // the tests type numbers such as 0,35.
        savedSeparator = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override
    {
        SetDecimalSeparator(savedSeparator);
        ProcTest::TearDown();
    }
    // All four are in seconds and passed on as text, so that malformed numbers can be tried too.
    void Set(const std::string& shortest, const std::string& longest, const std::string& granularity,
             const std::string& duration)
    {
        shuffle.ShuffleMinEdit.SetText(shortest);
        shuffle.ShuffleMaxEdit.SetText(longest);
        shuffle.ShuffleGranEdit.SetText(granularity);
        shuffle.ShuffleResEdit.SetText(duration);
    }
    bool Run(WaveSignal& source)
    {
        ShuffleProc proc(&source, &result, common, shuffle);
        return proc.Process().HoldsResult();
    }
    std::vector<double> Result() const { return Channel(result, 0, 1); }

    char savedSeparator = '.';
    WaveSignal result{nullptr};
};

// Distinct values along the source, so that a fragment's origin shows.
std::vector<double> Ramp(int count)
{
    std::vector<double> samples(count);
    // 7919 is odd, so the values repeat only after 65536 samples. Index 1 gives 7919 - 32768 =
    // -24849. The product needs long long: for 441000 samples it passes the range of a 32-bit int.
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<double>(static_cast<long long>(i) * 7919 % 65536 - 32768);
    return samples;
}

TEST_F(ShuffleProcTest, WholeSecondFragmentsFromWholeSeconds)
{
    constexpr int Rate = 44100;
    const std::vector<double> samples = Ramp(10 * Rate);
    auto source = MakeSound(samples, Rate);
    Set("1", "2", "1", "30");
    ASSERT_TRUE(Run(*source));
    const std::vector<double> made = Result();
    ASSERT_EQ(made.size(), 1323000u);
    EXPECT_EQ(result.m_Format.nSamplesPerSec, static_cast<unsigned>(Rate));
    EXPECT_EQ(result.m_Format.nChannels, 1);

    // Each fragment: a length draw (44100 .. 88199, cut to one second), then a
    // start draw over 0 .. 9 s less one second, cut to a whole second.
    SetRandomState(1);
    for (int k = 0; k < 30; ++k) {
        // The length is drawn and dropped, because each one from 1 s to just under 2 s is cut to 1
        // s. Leaving out the draw would shift all later starts.
        Random31();
        // A remainder of 100000 gives 100000 / 44100 = 2, hence a start at 88200. The largest
        // start is 8 s.
        const int start = Random31() % (9 * Rate) / Rate * Rate;
        for (int t = 0; t < Rate; ++t)
            ASSERT_EQ(made[k * Rate + t], samples[start + t]) << "fragment " << k << ", sample " << t;
    }
    EXPECT_EQ(common.ProgressBar1.Position(), 0);

    // Back to the state of the first run, which must give the same result again.
    SetRandomState(1);
    ASSERT_TRUE(Run(*source));
    EXPECT_EQ(Result(), made);
}

TEST_F(ShuffleProcTest, ShortestAboveLongestIsSwapped)
{
    auto source = MakeSound(Ramp(5000), 1000);
    Set("0,1", "0,35", "0", "7");
    ASSERT_TRUE(Run(*source));
    const std::vector<double> inOrder = Result();
    // The first run began in state 1 as well, so the two differ only in the order of the limits.
    SetRandomState(1);
    Set("0,35", "0,1", "0", "7");
    ASSERT_TRUE(Run(*source));
    EXPECT_EQ(Result(), inOrder);
}

TEST_F(ShuffleProcTest, FragmentsWithoutGranularityComeFromAnywhere)
{
    // Each value of the ramp is unique, so every fragment can be traced back.
    const std::vector<double> samples = Ramp(5000);
    auto source = MakeSound(samples, 1000);
    Set("0,1", "0,35", "0", "7");
    ASSERT_TRUE(Run(*source));
    const std::vector<double> made = Result();
    ASSERT_EQ(made.size(), 7000u);
    std::size_t d = 0;
    bool unaligned = false;
    while (d < made.size()) {
        // Ramp is free of duplicates at 5000 samples, so the first match is the only one and gives
        // the fragment's place in the source.
        const auto h = std::find(samples.begin(), samples.end(), made[d]) - samples.begin();
        std::size_t n = 0;
        // Follows the source for as long as both agree, which finds the fragment's length without
        // knowing the draws.
        while (d + n < made.size() && h + n < samples.size() && made[d + n] == samples[h + n])
            ++n;
        // 100 samples are the shortest length, 0,1 s; a single start off that grid shows that
        // starts are not aligned to it.
        unaligned = unaligned || h % 100 != 0;
        // The last fragment is cut to fit; two fragments may join seamlessly.
        EXPECT_TRUE(n >= 100 || d + n == made.size()) << "at " << d;
        d += n;
    }
    EXPECT_TRUE(unaligned);
}

TEST_F(ShuffleProcTest, SourceShorterThanShortestIsRepeatedWhole)
{
    const std::vector<double> samples = Ramp(300);
    auto source = MakeSound(samples, 1000);
    Set("1", "2", "0,25", "1");
    ASSERT_TRUE(Run(*source));
    // 300 samples fill the 1000 as three whole copies and the first 100 samples of a fourth. The
    // granularity of 250 samples does not shorten the copies.
    const std::vector<double> made = Result();
    ASSERT_EQ(made.size(), 1000u);
    for (std::size_t i = 0; i < made.size(); ++i)
        ASSERT_EQ(made[i], samples[i % 300]) << i;
}

// Settings and source length that must be turned down, with the message expected for them.
struct RefusedCase {
    const char* shortest;
    const char* longest;
    const char* granularity;
    const char* duration;
    int sourceSamples;
    const char* message; // empty: false without a message
};

class ShuffleRefusedTest : public ShuffleProcTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ShuffleRefusedTest, EndsAtOnceKeepingTheResult)
{
    const RefusedCase c = GetParam();
    auto source = MakeSound(Ramp(c.sourceSamples), 44100);
    // Five samples, the first with a known value, so that a change of length or of content would
    // show.
    result.SetLength(5);
    result.Data()[0] = 123;
    Set(c.shortest, c.longest, c.granularity, c.duration);
    EXPECT_FALSE(Run(*source));
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(result.GetCount(), 5);
    EXPECT_EQ(result.Data()[0], 123);
    // Still the starting state: the refusal comes before the first random draw.
    EXPECT_EQ(GetRandomState(), 1u);
}

// The cases below hold pointers into these strings, which therefore have to live as long as the
// tests run.
const std::string NegativeMessage = "Error: Shortest, longest and granularity must not be negative";
// At 44100 Hz and 2 bytes a sample, the 4294967296 bytes that a 32-bit size can count last
// 48695.77 s, cut to 48695.
const std::string TooLongMessage =
    "Error: The result must not be longer than 48695 seconds, the largest WAV file at this sampling rate";
const std::string DurationMessage = "Error: The result must be at least one sample long";

// Durations of 0,00001 s are 0.44 of a sample and refused like zero, and so is text that is no
// number. A longest length of 0,00002 s, 0.88 of a sample, or of "x" ends the run without a
// message.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ShuffleRefusedTest,
    ::testing::Values(RefusedCase{"-1", "2", "1", "30", 1000, NegativeMessage.c_str()},
                      RefusedCase{"1", "-2", "1", "30", 1000, NegativeMessage.c_str()},
                      RefusedCase{"1", "2", "-0,5", "30", 1000, NegativeMessage.c_str()},
                      RefusedCase{"1", "2", "1", "0", 1000, DurationMessage.c_str()},
                      RefusedCase{"1", "2", "1", "-3", 1000, DurationMessage.c_str()},
                      RefusedCase{"1", "2", "1", "none", 1000, DurationMessage.c_str()},
                      RefusedCase{"1", "2", "1", "0,00001", 1000, DurationMessage.c_str()},
                      RefusedCase{"1", "2", "1", "48700", 1000, TooLongMessage.c_str()},
                      RefusedCase{"1", "2", "1", "1e30", 1000, TooLongMessage.c_str()},
                      RefusedCase{"1", "2", "1", "30", 0, "Error: The source has no samples to shuffle"},
                      RefusedCase{"0", "0,00002", "0", "30", 1000, ""}, RefusedCase{"0", "x", "0", "30", 1000, ""}));

} // namespace
