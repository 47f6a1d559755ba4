/*
 * Runs the model processor end to end: a test types parameters into the panel's controls, Run()
 * builds a new processor over them, and the samples left in sound are compared with values worked
 * out by hand. Refused runs are checked from the other side: a small marker result is put into
 * sound first, and afterwards the test looks for the message and the untouched marker.
 */
#include "proc/ProcFixture.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "proc/models/ModelsProc.h"

#include <cmath>
#include <string>

namespace {

class ModelsProcTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        // Texts such as 44100.7 below are written with a point.
        SetDecimalSeparator('.');
    }
    void TearDown() override
    {
        // The clock installed by the noise test would otherwise stay in place for tests that run
        // later in the same process.
        SetRandomClock(nullptr);
        ProcTest::TearDown();
    }
    bool Run()
    {
        ModelsProc proc(nullptr, &sound, common, models);
        return proc.Process().HoldsResult();
    }
    void Use(const std::string& type, const std::string& argument, int N, int R = 1)
    {
        models.ModelTypes.SetText(type);
        models.ModelsParEdit.SetText(argument);
        models.ModelSizes.SetText(std::to_string(N));
        models.ModelTimes.SetText(std::to_string(R));
    }
    std::string Message() const { return platform.Messages.empty() ? "" : platform.Messages.back().Text; }
    // A recognisable result that a refused run must leave as it was.
    void MakePreviousResult()
    {
        sound.SetLength(3);
        sound.Data()[1] = 7;
    }
    // A failed ASSERT leaves only this helper, not the calling test; it guards the read of sample
    // 1 against a shorter sound.
    void ExpectPreviousResult()
    {
        ASSERT_EQ(sound.GetCount(), 3);
        EXPECT_EQ(sound.Data()[1], 7);
        EXPECT_EQ(common.ProgressBar1.Position(), 0);
    }
    int HighSamples() const
    {
        int high = 0;
        for (int k = 0; k < sound.GetCount(); ++k)
            high += sound.Data()[k] == 32767;
        return high;
    }

    WaveSignal sound{nullptr};
};

TEST_F(ModelsProcTest, SinusStartsAtZeroAndGoesNegative)
{
    ASSERT_TRUE(Run());
    ASSERT_EQ(sound.GetCount(), 16384 * 5);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
    EXPECT_EQ(sound.m_Format.nChannels, 1);
    // Sample 1 is -32767 * sin(2 * pi * 10 / 44100) = -46.7, cut towards zero to -46.
    const int first[] = {0, -46, -93, -140};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(sound.Data()[k], first[k]) << k;
    // One phase across the block borders.
    for (int k : {16383, 16384, 16385, 81919})
        EXPECT_NEAR(sound.Data()[k], -32767 * std::sin(2 * M_PI * 10 * k / 44100), 1.0) << k;
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

TEST_F(ModelsProcTest, SinusOfZeroHertzIsSilentButSucceeds)
{
    // A peak of 0 leaves nothing to scale up. Here that counts as a result, while the custom
    // formula 0 is refused as empty data.
    Use("Sinus", "0", 64);
    ASSERT_TRUE(Run());
    for (int k = 0; k < sound.GetCount(); ++k)
        ASSERT_EQ(sound.Data()[k], 0);
}

TEST_F(ModelsProcTest, TheRateIsTruncatedAndOneNoWavHeaderHoldsIsRefused)
{
    Use("Sinus", "10", 64);
    models.ModelsSamplEdit.SetText("44100.7");
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
    // 1e20 is over the upper limit, and 0.5 truncates to 0, below the lower one. The 44100 of the
    // good run must remain.
    for (const char* rate : {"1e20", "0.5"}) {
        models.ModelsSamplEdit.SetText(rate);
        EXPECT_FALSE(Run()) << rate;
        EXPECT_EQ(LastMessage(), "Error: Sampling rate must be in the range from 1 to 1073741823") << rate;
        EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u) << rate;
    }
}

TEST_F(ModelsProcTest, MeanderHighPart)
{
    // high counts the full-level samples of one block. 50% of 64 is index 32, and elements 0 to 32
    // make 33. At 100% the last sample still drops to 0, which leaves 63. At 0%, and at -0.5%,
    // which truncates to index 0, two samples are high.
    struct Case {
        const char* argument;
        int N, high;
    };
    // A = 10 of 100000 is 9999.99... in extended precision: elements 0..9999.
    const Case cases[] = {{"0", 64, 2}, {"100", 64, 63}, {"50", 64, 33}, {"-0.5", 64, 2}, {"10", 100000, 10000}};
    for (const Case& c : cases) {
        Use("Meander", c.argument, c.N, 2);
        ASSERT_TRUE(Run()) << c.argument;
        EXPECT_EQ(HighSamples(), 2 * c.high) << c.argument << " of " << c.N;
        EXPECT_EQ(sound.Data()[0], 32767);
        EXPECT_EQ(sound.Data()[c.N - 1], 0);
    }
}

TEST_F(ModelsProcTest, TriangleRisesToItsPeak)
{
    Use("Triangle", "50", 64, 2);
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound.Data()[32], 32767);
    EXPECT_EQ(sound.Data()[0], 0);
    EXPECT_EQ(sound.Data()[16], 16383);
    EXPECT_EQ(sound.Data()[64 + 32], 32767);
    for (int k = 1; k <= 32; ++k)
        EXPECT_GT(sound.Data()[k], sound.Data()[k - 1]);
    for (int k = 33; k < 64; ++k)
        EXPECT_LT(sound.Data()[k], sound.Data()[k - 1]);

    Use("Triangle", "0", 64);
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound.Data()[0], 32767);
    EXPECT_LT(sound.Data()[1], 32767);
    Use("Triangle", "100", 64);
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound.Data()[63], 32767);
}

TEST_F(ModelsProcTest, ArgumentsOutsideTheBlockAreRefused)
{
    // Within a block of 64 samples, -1% truncates to index 0 and 101% to 64 = N: both valid.
    Use("Meander", "-1", 64);
    EXPECT_TRUE(Run());
    Use("Triangle", "101", 64);
    EXPECT_TRUE(Run());
    // In 16384 samples the same percentages do leave the block: -1% truncates to index -163 and
    // 101% to 16547. The huge arguments give an index that no int holds, so the range has to be
    // checked before the conversion.
    for (const char* type : {"Meander", "Triangle"})
        for (const char* argument : {"-1", "101", "1e30", "-1e30", "3e38"}) {
            MakePreviousResult();
            Use(type, argument, 16384);
            EXPECT_FALSE(Run()) << type << " " << argument;
            EXPECT_EQ(Message(), "Invalid argument.\nValid range: from 0 to 100");
            ExpectPreviousResult();
        }
}

TEST_F(ModelsProcTest, CustomRampOverOneBlock)
{
    Use("Custom", "", 4, 5);
    models.FormulaeEdit.SetText("t");
    ASSERT_TRUE(Run());
    ASSERT_EQ(sound.GetCount(), 20);
    // t starts again in each block, and the block's peak is scaled to 32767. The steps are 32767 /
    // 3 = 10922.33 and twice that, 21844.67, both truncated.
    const int ramp[] = {0, 10922, 21844, 32767};
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(sound.Data()[k], ramp[k % 4]) << k;
}

TEST_F(ModelsProcTest, CustomSeesTheSampleNumberAndConstants)
{
    Use("Custom", "", 8);
    // Scaling to full level cancels the factor e, so it only shows that the name is known. i = 2
    // gives sin(pi / 2), the positive peak, and i = 6 the negative one.
    models.FormulaeEdit.SetText("sin(2*pi*i/8)*e");
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound.Data()[0], 0);
    EXPECT_EQ(sound.Data()[2], 32767);
    EXPECT_EQ(sound.Data()[6], -32767);
}

TEST_F(ModelsProcTest, CustomFailures)
{
    // A broken formula is refused before it runs, a silent one after.
    const struct {
        const char* formula;
        const char* message;
    } refused[] = {
        {"0", "Error: Empty data!"},
        {"", "Error: The formula is empty."},
        {"sin(", "Error: Missing ) at character 5"},
        {"foo(t)", "Error: Unknown function foo at character 1"},
        {"t*", "Error: Missing operand at character 3"},
        {"unknown", "Error: Unknown variable unknown at character 1"},
    };
    for (const auto& c : refused) {
        MakePreviousResult();
        Use("Custom", "", 64);
        models.FormulaeEdit.SetText(c.formula);
        EXPECT_FALSE(Run()) << c.formula;
        EXPECT_EQ(LastMessage(), c.message);
        ExpectPreviousResult();
    }

    MakePreviousResult();
    // 10^600 is beyond the largest double, about 1.8 * 10^308. The failure leaves Process() as an
    // exception, not as a message, and sound must survive that too. Type and size are still those
    // of the loop's last Use().
    models.FormulaeEdit.SetText("10^300*10^300+t");
    EXPECT_THROW(Run(), EOverflow);
    ExpectPreviousResult();

    std::string longest = "t";
    // The text grows by two from one character, so it stops at exactly 32767, the longest
    // accepted. One more + is refused for its length, before the missing operand is noticed.
    while (longest.size() < 32767)
        longest += "+t";
    models.FormulaeEdit.SetText(longest);
    platform.Messages.clear();
    EXPECT_TRUE(Run());
    EXPECT_TRUE(platform.Messages.empty());
    MakePreviousResult();
    models.FormulaeEdit.SetText(longest + "+");
    EXPECT_FALSE(Run());
    EXPECT_EQ(Message(), "The formula is longer than 32767 characters.");
    ExpectPreviousResult();
}

std::uint64_t FixedClock()
{
    return 1234567;
}

TEST_F(ModelsProcTest, NoiseReseedsFromTheClock)
{
    SetRandomClock(FixedClock);
    // A state unlike the clock's value: if the run drew from it without reseeding, the samples
    // would differ from those replayed below.
    SetRandomState(99);
    Use("Noise", "", 256, 2);
    ASSERT_TRUE(Run());
    SetRandomState(1234567);
    std::vector<double> drawn(256);
    double peak = 0;
    for (double& value : drawn) {
        value = Random31() % 32768 - 16384;
        peak = std::max(peak, std::fabs(value));
    }
    EXPECT_EQ(GetRandomState(), [] {
        SetRandomState(1234567);
        for (int n = 0; n < 256; ++n)
            Random31();
        return GetRandomState();
    }());
    // Only one block is drawn; k % 256 shows the second block repeating it. The factor brings the
    // largest absolute value to 32767.
    for (int k = 0; k < 512; ++k)
        ASSERT_EQ(sound.Data()[k], static_cast<std::int16_t>(drawn[k % 256] * (32767 / peak))) << k;
}

TEST_F(ModelsProcTest, RefusedParameters)
{
    struct Case {
        const char *type, *size, *times, *rate, *message;
    };
    // 400000 * 10000 = 4000000000 does not fit a 32-bit int, so the length has to be computed in a
    // wider type before it is compared with the limit.
    const Case cases[] = {
        {"Sinus", "64", "1", "0", "Invalid sampling frequency value."},
        {"Sinus", "64", "1", "-44100", "Invalid sampling frequency value."},
        {"Meander", "64", "1", "abc", "Invalid sampling frequency value."},
        {"Sinus", "0", "1", "44100", "Invalid block size."},
        {"Sinus", "64", "0", "44100", "Invalid number of blocks."},
        {"Custom", "-64", "5", "44100", "Invalid block size."},
        {"Sinus", "400000", "10000", "44100",
         "The result would have 4000000000 samples; a WAV file holds at most 2147483629."},
        // not one of the list's items
        {"Square", "64", "1", "44100", "Not implemented. Sorry."},
    };
    for (const Case& c : cases) {
        MakePreviousResult();
        models.ModelTypes.SetText(c.type);
        models.ModelSizes.SetText(c.size);
        models.ModelTimes.SetText(c.times);
        models.ModelsSamplEdit.SetText(c.rate);
        EXPECT_FALSE(Run()) << c.message;
        EXPECT_EQ(Message(), c.message);
        ExpectPreviousResult();
    }
    // The type is still Square here, so the exception shows that the size is converted before the
    // type is refused. A size that is no integer raises, whereas a rate such as abc gives a
    // message.
    models.ModelSizes.SetText("64.5");
    EXPECT_THROW(Run(), EConvertError);
}

} // namespace
