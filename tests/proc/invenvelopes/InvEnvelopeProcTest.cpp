/*
 * Checks that InvEnvelopeProc turns a pair of grey pictures, one for magnitude and one for
 * frequency, into a mono sound. The fixture's Run builds a new proc for each call from the
 * pictures and the texts in the controls, while the sound it writes to outlives the call, so a
 * test can compare the result before and after a refused run. The number of samples is the count
 * of magnitude pixels times the pack. The cases go from exact tones to bad input, the waiting
 * cursor and a stop by Esc.
 */
#include "proc/SynthesisFixture.h"
#include "proc/ToneMeasures.h"

#include "core/Errors.h"
#include "proc/invenvelopes/InvEnvelopeProc.h"
#include "signals/DblPictureSignal.h"
#include "toolkit/Bitmap.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double Rate = 44100;

class InvEnvelopeProcTest : public SynthesisTest {
protected:
    bool Run(PictureSignal& pictures)
    {
        InvEnvelopeProc proc(&pictures, &sound, common, invEnvelopes, window);
        return proc.Process().HoldsResult();
    }
    std::vector<double> RunMono(PictureSignal& pictures)
    {
        EXPECT_TRUE(Run(pictures));
        return Channel(sound, 0, 1);
    }
    // A sound of a few samples as the result before a run.
    void MakePreviousResult()
    {
        // Two magnitude pixels at 5 samples each give the 10 samples checked below. The pack text
        // 5 stays in the control, so a later run in the same test uses it unless the test sets its
        // own.
        auto pictures = MakeGreyPair({{255, 255}}, {{100}});
        invEnvelopes.InvEnvPackEdit.SetText("5");
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(Run(*pictures));
        ASSERT_EQ(sound.GetCount(), 10);
    }

    WaveSignal sound{nullptr};
};

std::vector<std::vector<int>> Row(int width, int grey)
{
    return {std::vector<int>(width, grey)};
}

struct ToneCase {
    int grey;
    // Width of the one-row frequency picture. The magnitude row has 100 pixels, so a smaller width
    // is read again from its start and a larger one leaves pixels unused.
    int frequencyPixels;
};

class InvEnvelopeToneTest : public InvEnvelopeProcTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(InvEnvelopeToneTest, WhiteRowAndGreyFrequencyGiveASecondOfSine)
{
    const ToneCase c = GetParam();
    // 100 magnitude pixels at 441 samples each make 44100 samples, one second at Rate.
    invEnvelopes.InvEnvPackEdit.SetText("441");
    auto pictures = MakeGreyPair(Row(100, 255), Row(c.frequencyPixels, c.grey));
    const std::vector<double> samples = RunMono(*pictures);
    ASSERT_EQ(samples.size(), 44100u);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
    // The tone starts at its peak, as a cosine does, not at zero.
    EXPECT_GE(samples[0], 32766);
    // Grey is divided by 256, not 255: grey 64 stands for 250 Hz and grey 200 for 781.25 Hz.
    const double hz = 1000.0 * c.grey / 256;
    EXPECT_NEAR(CrossingFrequency(samples, Rate, 0, samples.size()), hz, 0.01);
    EXPECT_NEAR(ToneAmplitude(samples, hz, Rate, 0, samples.size()), 32767, 100);
    // One step stands for 512 samples, rounded down: 86 steps for 44100 samples. The bar is back
    // at 0 once the run is over.
    EXPECT_EQ(common.ProgressBar1.Max(), 44100 / 512);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Greys, InvEnvelopeToneTest,
                         ::testing::Values(ToneCase{64, 100}, ToneCase{128, 100}, ToneCase{200, 1}, ToneCase{90, 300}));

// Pixels are read like text: rows from the top, each from the left.
TEST_F(InvEnvelopeProcTest, RisingGreysInReadingOrderPlayAsARisingGlide)
{
    invEnvelopes.InvEnvPackEdit.SetText("4410");
    const std::vector<std::vector<int>> greys = {{40, 80}, {120, 160}};
    auto pictures = MakeGreyPair({{255, 255}, {255, 255}}, greys);
    const std::vector<double> samples = RunMono(*pictures);
    ASSERT_EQ(samples.size(), 4u * 4410);
    const int order[] = {40, 80, 120, 160};
    for (int e = 0; e < 4; ++e) {
        // Measuring starts 100 samples into each pixel, clear of the change of frequency at its
        // edge. Grey 40 gives 156.25 Hz and grey 160 gives 625 Hz.
        const double hz = CrossingFrequency(samples, Rate, e * 4410 + 100, (e + 1) * 4410);
        EXPECT_NEAR(hz, 1000.0 * order[e] / 256, 1.0) << e;
    }
    // With m_bFirst false, GetBitmap hands out the frequency picture, which must still be two
    // pixels wide after the run.
    pictures->m_bFirst = false;
    EXPECT_EQ(pictures->GetBitmap()->Width(), 2);
}

TEST_F(InvEnvelopeProcTest, MagnitudeFollowsIntensityLinearly)
{
    invEnvelopes.InvEnvPackEdit.SetText("4410");
    auto pictures = MakeGreyPair({{255, 128}}, {{128}});
    const std::vector<double> samples = RunMono(*pictures);
    // Both pixels have the same frequency, so the loudness ratio depends on the greys alone: 128 /
    // 255 is about 0.502.
    EXPECT_NEAR(Rms(samples, 4410, 8820) / Rms(samples, 0, 4410), 128.0 / 255, 0.01);
}

TEST_F(InvEnvelopeProcTest, AllBlackMagnitudeGivesEmptyDataAndKeepsThePreviousResult)
{
    MakePreviousResult();
    const std::vector<double> before = Channel(sound, 0, 1);
    auto black = MakeGreyPair(Row(8, 0), Row(8, 100));
    // The picture has pixels, but a magnitude of zero throughout counts as no data. The samples
    // themselves are compared afterwards, not just their number.
    EXPECT_FALSE(Run(*black));
    EXPECT_EQ(LastMessage(), "Error: Empty data!");
    EXPECT_EQ(Channel(sound, 0, 1), before);
}

TEST_F(InvEnvelopeProcTest, PackBelowOneIsRefusedWithItsRange)
{
    MakePreviousResult();
    auto pictures = MakeGreyPair(Row(8, 255), Row(8, 100));
    for (const char* pack : {"0", "-7"}) {
        invEnvelopes.InvEnvPackEdit.SetText(pack);
        EXPECT_FALSE(Run(*pictures)) << pack;
        ASSERT_NE(platform.LastMessage(), nullptr) << pack;
        EXPECT_EQ(platform.LastMessage()->Text, "Pack must be in the range from 1 to 2147483647") << pack;
        EXPECT_EQ(sound.GetCount(), 10) << pack;
    }
}

struct EmptyCase {
    std::vector<std::vector<int>> magnitude;
    std::vector<std::vector<int>> frequency;
};

class InvEnvelopeEmptyTest : public InvEnvelopeProcTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(InvEnvelopeEmptyTest, MissingPictureGivesEmptyData)
{
    MakePreviousResult();
    auto pictures = MakeGreyPair(GetParam().magnitude, GetParam().frequency);
    EXPECT_FALSE(Run(*pictures));
    EXPECT_EQ(LastMessage(), "Error: Empty data!");
    EXPECT_EQ(sound.GetCount(), 10);
}

// The last pair has a frequency picture with one row but no pixel in it, which counts as missing
// just as a picture without rows does.
INSTANTIATE_TEST_SUITE_P(Pairs, InvEnvelopeEmptyTest,
                         ::testing::Values(EmptyCase{{}, {{100}}}, EmptyCase{{{255}}, {}}, EmptyCase{{}, {}},
                                           EmptyCase{{{255}}, {{}}}));

TEST_F(InvEnvelopeProcTest, SoundLongerThanASignalHoldsIsRefused)
{
    // Three pixels times 1000000000 is 3000000000, more than a 32-bit int holds, so the product
    // must be formed in a wider type for the message to show it.
    invEnvelopes.InvEnvPackEdit.SetText("1000000000");
    auto pictures = MakeGreyPair(Row(3, 255), Row(3, 100));
    EXPECT_FALSE(Run(*pictures));
    EXPECT_EQ(LastMessage(), "Error: The sound would have 3000000000 samples; at most 2147483647 fit in one sound.");
}

TEST_F(InvEnvelopeProcTest, RatesNoWavHeaderHoldsAndBadFieldsEndTheRun)
{
    auto pictures = MakeGreyPair(Row(3, 255), Row(3, 100));
    for (const char* rate : {"1e12", "0", "abc"}) {
        invEnvelopes.InvEnvelopSampling.SetText(rate);
        EXPECT_FALSE(Run(*pictures)) << rate;
        EXPECT_EQ(LastMessage(), "Error: Sampling rate must be in the range from 1 to 1073741823") << rate;
        // No run in this test has succeeded yet, so an untouched sound is an empty one.
        EXPECT_EQ(sound.GetCount(), 0) << rate;
    }
    invEnvelopes.InvEnvelopSampling.SetText("44100");
    invEnvelopes.InvEnvMaxFreqEdit.SetText("1e3x");
    // Trailing characters in this field throw, while the rate text abc above ended in a message.
    EXPECT_THROW(Run(*pictures), EConvertError);
    // A valid frequency goes back in, so that the pack is the only bad field in the last run.
    invEnvelopes.InvEnvMaxFreqEdit.SetText("1000");
    invEnvelopes.InvEnvPackEdit.SetText("1.5");
    EXPECT_THROW(Run(*pictures), EConvertError);
}

TEST_F(InvEnvelopeProcTest, HourglassShowsForTheRunAndGoesWhateverEndsIt)
{
    // This local picture hides the fixture's sound member; Run still writes to the member.
    auto sound = MakeGreyPair(Row(4, 255), Row(4, 100));
    auto black = MakeGreyPair(Row(4, 0), Row(4, 100));
    auto empty = MakeGreyPair({}, Row(4, 100));
    struct Outcome {
        PictureSignal* pictures;
        const char* pack;
        bool throws;
    };
    for (const Outcome o : {Outcome{sound.get(), "16", false}, Outcome{black.get(), "16", false},
                            Outcome{empty.get(), "16", false}, Outcome{sound.get(), "x", true}}) {
        invEnvelopes.InvEnvPackEdit.SetText(o.pack);
        window.Changes = 0;
        if (o.throws)
            EXPECT_THROW(Run(*o.pictures), EConvertError);
        else
            Run(*o.pictures);
        // One change sets the waiting cursor and one takes it back, also when the run ends by an
        // exception.
        EXPECT_EQ(window.Changes, 2);
        EXPECT_FALSE(window.Waiting);
    }
    // A cursor already waiting stays so.
    invEnvelopes.InvEnvPackEdit.SetText("16");
    window.Waiting = true;
    Run(*sound);
    EXPECT_TRUE(window.Waiting);
}

TEST_F(InvEnvelopeProcTest, EscLeavesTheRestSilent)
{
    invEnvelopes.InvEnvPackEdit.SetText("3");
    auto pictures = MakeGreyPair(Row(1024, 255), Row(1, 100));
    // The stop falls inside the first pixel's three samples. The sound keeps its full length of
    // 1024 * 3 samples and still counts as a result, with zeros from sample 2 on.
    platform.PressEscAtPoll(2);
    const std::vector<double> samples = RunMono(*pictures);
    ASSERT_EQ(samples.size(), 3072u);
    EXPECT_NE(samples[1], 0.0);
    EXPECT_TRUE(std::all_of(samples.begin() + 2, samples.end(), [](double s) { return s == 0.0; }));
}

} // namespace
