#include "proc/ProcFixture.h"
#include "proc/ScriptedProgress.h"
#include "proc/ToneMeasures.h"

#include "proc/invfourie/InvFourieSynthesis.h"
#include "signals/StereoWaveSignal.h"

namespace {

constexpr int Rows = 64;
constexpr int Columns = 20;
constexpr double Rate = 8000;

// A picture of Columns columns and Rows rows, black but for two rows from the
// bottom, row 8 (500 Hz) in colour8 and row 16 (1000 Hz) in colour16.
std::unique_ptr<PictureSignal> TwoRows(std::uint32_t colour8, std::uint32_t colour16)
{
    auto picture = MakePicture(Columns, Rows, 0x000000);
    PaintRowFromBottom(*picture, 8, colour8);
    PaintRowFromBottom(*picture, 16, colour16);
    return picture;
}

TInvFourieSettings SmallSettings()
{
    TInvFourieSettings settings;
    settings.rows = Rows;
    settings.rate = Rate;
    return settings;
}

// The kernel alone: a white row 8 from the bottom sings bin 8's tone, 500 Hz,
// column after column; Esc keeps the columns made.
TEST(InvFourieSynthesis, AWhiteRowSingsItsBinAndEscKeepsTheColumnsMade)
{
    TInvFourieSettings settings = SmallSettings();
    settings.decibels = false;
    auto picture = TwoRows(0xFFFFFF, 0x000000);
    for (const int escAfter : {0, 6}) {
        WaveSignal sound(nullptr);
        TScriptedProgress progress(escAfter);
        const TOutcome outcome = SynthesiseInvFourie(*picture, sound, settings, progress);
        EXPECT_EQ(outcome.Kind, escAfter ? TOutcomeKind::Stopped : TOutcomeKind::Produced) << escAfter;
        ASSERT_TRUE(outcome.HoldsResult());
        EXPECT_EQ(progress.Units, Columns);
        EXPECT_TRUE(progress.Ended);
        const std::vector<double> samples = Channel(sound, 0, 1);
        ASSERT_EQ(samples.size(), std::size_t(escAfter ? escAfter : Columns) * Rows) << escAfter;
        EXPECT_EQ(sound.m_Format.nSamplesPerSec, 8000u);
        EXPECT_GT(ToneAmplitude(samples, 500.0, Rate, Rows, samples.size()), 0.9 * MaxAbs(samples, 0, samples.size()));
    }
}

// Stereo only when the settings ask for it and the sound can hold it: red
// to the left channel, blue to the right.
TEST(InvFourieSynthesis, RedAndBlueBecomeTheChannelsOfAStereoSound)
{
    TInvFourieSettings settings = SmallSettings();
    settings.stereo = true;
    auto picture = TwoRows(0xFF0000, 0x0000FF);
    StereoWaveSignal stereo(nullptr);
    TScriptedProgress progress;
    ASSERT_TRUE(SynthesiseInvFourie(*picture, stereo, settings, progress).HoldsResult());
    ASSERT_EQ(stereo.m_Format.nChannels, 2);
    const std::vector<double> left = Channel(stereo, 0, 2), right = Channel(stereo, 1, 2);
    EXPECT_GT(ToneAmplitude(left, 500.0, Rate, Rows, left.size()),
              10 * ToneAmplitude(left, 1000.0, Rate, Rows, left.size()));
    EXPECT_GT(ToneAmplitude(right, 1000.0, Rate, Rows, right.size()),
              10 * ToneAmplitude(right, 500.0, Rate, Rows, right.size()));

    WaveSignal mono(nullptr);
    ASSERT_TRUE(SynthesiseInvFourie(*picture, mono, settings, progress).HoldsResult());
    EXPECT_EQ(mono.m_Format.nChannels, 1);
    EXPECT_EQ(mono.GetCount(), Columns * Rows);
}

} // namespace
