/*
 * Runs the plucked string synthesis from its text settings to the finished sound, and checks the
 * delay line below it directly. The fixture's Run writes into one sound that lasts for the whole
 * test, so a test can fill it first and see whether a failed run left it alone. Settings also
 * persist between runs, and later steps build on earlier ones. Numbers are typed with a decimal
 * comma, which SetUp selects and TearDown takes back.
 */
#include "proc/ProcFixture.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "proc/physmodels/PluckedString.h"
#include "proc/physmodels/PhysModelsProc.h"

#include <algorithm>
#include <string>

namespace {

class PhysModelsProcTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        // The defaults' coefficients are written with a comma.
        SetDecimalSeparator(',');
    }
    void TearDown() override
    {
        SetDecimalSeparator('.');
        ProcTest::TearDown();
    }
    bool Run()
    {
        PhysModelsProc proc(nullptr, &sound, common, physModels);
        return proc.Process().HoldsResult();
    }
    // The latest message, or an empty text when none was shown.
    std::string Message() const { return platform.Messages.empty() ? "" : platform.Messages.back().Text; }
    int Peak() const
    {
        int peak = 0;
        // Widened to int, -32768 gives 32768, which a 16-bit value could not hold.
        for (int k = 0; k < sound.GetCount(); ++k)
            peak = std::max(peak, std::abs(static_cast<int>(sound.Data()[k])));
        return peak;
    }

    WaveSignal sound{nullptr};
};

TEST_F(PhysModelsProcTest, DefaultsGiveADecayingToneRepeated)
{
    ASSERT_TRUE(Run());
    ASSERT_EQ(sound.GetCount(), 16384 * 5);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
    // One below full scale is accepted, to allow for rounding.
    EXPECT_GE(Peak(), 32766);
    // Compares the first block with the fifth and last; sample 0 must equal sample 65536.
    for (int k = 0; k < 16384; ++k)
        ASSERT_EQ(sound.Data()[k], sound.Data()[k + 4 * 16384]);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

TEST(PluckedString, TheVibratoSwingsTheDelayAtTheDefaults)
{
    SetRandomState(1);
    // The delay starts at 100, which is 44100 / 440 = 100.2 cut to a whole number. Over one block
    // it must swing from 81 to 129, so both extremes are tracked after each step.
    TPluckedString string({44100, 440, 7, 100, 0.5f, 0.5f}, 100);
    int shortest = string.Length(), longest = string.Length();
    for (int i = 0; i < 16384; ++i) {
        string.Next();
        shortest = std::min(shortest, string.Length());
        longest = std::max(longest, string.Length());
    }
    EXPECT_EQ(shortest, 81);
    EXPECT_EQ(longest, 129);

    // With the fourth setting at 0 instead of 100 the delay must not move at all.
    TPluckedString steady({44100, 440, 7, 0, 0.5f, 0.5f}, 100);
    for (int i = 0; i < 16384; ++i) {
        steady.Next();
        ASSERT_EQ(steady.Length(), 100);
    }
}

TEST(PluckedString, DelayLengths)
{
    int L = 0;
    // 99999 is still accepted and 100000 is not. The last quotient, 3e68, is beyond both float and
    // int and must be refused rather than converted.
    ASSERT_TRUE(TPluckedString::DelayLength(44100, 440, L));
    EXPECT_EQ(L, 100);
    ASSERT_TRUE(TPluckedString::DelayLength(99999, 1, L));
    EXPECT_EQ(L, 99999);
    EXPECT_FALSE(TPluckedString::DelayLength(100000, 1, L));
    EXPECT_FALSE(TPluckedString::DelayLength(3e38f, 1e-30f, L));
}

TEST_F(PhysModelsProcTest, ShortDelaysGiveASilentBlockAndSucceed)
{
    // fc 12000: one draw in the zero-frequency bin, which the mean removal cancels.
    for (const char* carrier : {"12000", "22050", "44100"}) {
        // The delays are 44100 / 12000 = 3.7, then 2 and 1 samples. The run still counts as a
        // success with all five blocks, and no message appears.
        physModels.PhysModelCarrier.SetText(carrier);
        ASSERT_TRUE(Run()) << carrier;
        EXPECT_EQ(sound.GetCount(), 16384 * 5);
        EXPECT_EQ(Peak(), 0) << carrier;
    }
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(PhysModelsProcTest, LongDelaysStayInTheLine)
{
    // The longest line: a burst of 131072 values of which 100000 fit.
    physModels.PhysModelSampling.SetText("99999");
    physModels.PhysModelCarrier.SetText("1");
    physModels.PhysModelSizes.SetText("1024");
    ASSERT_TRUE(Run());
    EXPECT_GE(Peak(), 32766);
    // The vibrato reaches lengths far beyond the line: limited to it.
    physModels.PhysModelSampling.SetText("44100");
    // The carrier of 1 Hz and the block size of 1024 are still set, so the delay starts from 44100
    // samples. Only success is asked for here.
    physModels.PhysModelModulAmpl.SetText("0,9999");
    physModels.PhysModelModulFreq.SetText("1000");
    ASSERT_TRUE(Run());
}

TEST_F(PhysModelsProcTest, RefusedParameters)
{
    struct Case {
        const char *carrier, *sampling, *size, *message;
    };
    // 44100 / 0,4 is 110250, a delay beyond what DelayLength accepts, and is reported as a carrier
    // error. A sampling rate of 400 lies below the carrier of 440 and is reported as a sampling
    // error.
    const Case cases[] = {
        {"0", "44100", "64", "Invalid carrier frequency value."},
        {"-440", "44100", "64", "Invalid carrier frequency value."},
        {"0,4", "44100", "64", "Invalid carrier frequency value."},
        {"440", "0", "64", "Invalid sampling frequency value."},
        {"440", "400", "64", "Invalid sampling frequency value."},
        {"440", "44100", "0", "Invalid block size."},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so that the count of 3 shows that this very run kept the sound.
        sound.SetLength(3);
        physModels.PhysModelCarrier.SetText(c.carrier);
        physModels.PhysModelSampling.SetText(c.sampling);
        physModels.PhysModelSizes.SetText(c.size);
        EXPECT_FALSE(Run()) << c.message;
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(sound.GetCount(), 3);
    }
}

TEST_F(PhysModelsProcTest, AGrowingToneEndsWithOverflow)
{
    sound.SetLength(3);
    // Coefficients of 2 make the string grow with each pass instead of decaying. The run ends with
    // an exception, yet the sound is kept and the progress bar is back at 0.
    physModels.PhysCoeff1.SetText("2");
    physModels.PhysCoeff2.SetText("2");
    EXPECT_THROW(Run(), EOverflow);
    EXPECT_EQ(sound.GetCount(), 3);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

} // namespace
