#include "proc/ScriptedProgress.h"
#include "proc/SynthesisFixture.h"
#include "proc/ToneMeasures.h"

#include "proc/invenvelopes/InvEnvelopeSynthesis.h"
#include "signals/DblPictureSignal.h"

namespace {

// The kernel alone: a white magnitude picture and a frequency picture of one
// grey give a steady tone at the frequency that grey stands for, pack
// samples a pixel; a frequency picture shorter than the magnitudes is read
// again from its start.
TEST(InvEnvelopeSynthesis, PixelsBecomePackSamplesOfTheirFrequency)
{
    const std::vector<std::vector<int>> white(2, std::vector<int>(4, 255));
    const std::vector<std::vector<int>> grey(1, std::vector<int>(2, 128));
    auto pictures = MakeGreyPair(white, grey);
    pictures->m_bFirst = true;
    const TBitmap* magnitudes = pictures->GetBitmap();
    pictures->m_bFirst = false;
    const TBitmap* frequencies = pictures->GetBitmap();
    TInvEnvelopeSettings settings;
    settings.lowestHz = 200.0;
    settings.highestHz = 1200.0;
    settings.pack = 2205;
    settings.rate = 44100.0f;

    WaveSignal sound(nullptr);
    TScriptedProgress progress;
    const TOutcome outcome = SynthesizeInvEnvelopes(magnitudes, frequencies, sound, settings, progress);
    ASSERT_EQ(outcome.Kind, TOutcomeKind::Produced);
    EXPECT_TRUE(progress.Ended);
    const std::vector<double> samples = Channel(sound, 0, 1);
    ASSERT_EQ(samples.size(), 8u * 2205);
    EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
    // Grey 128 is the intensity 128/256.
    EXPECT_NEAR(CrossingFrequency(samples, 44100, 0, samples.size()), 700.0, 1.0);
    EXPECT_GT(MaxAbs(samples, 0, samples.size()), 32000);
}

} // namespace
