#include "proc/ProcFixture.h"
#include "proc/ScriptedProgress.h"
#include "proc/ToneMeasures.h"

#include "proc/musical/MusicalSynthesis.h"

namespace {

// The kernel alone: a picture whose row 12 is white sings one octave above
// the lowest row, column by column; Esc keeps the sound's length with the
// columns not made silent.
TEST(MusicalSynthesis, ARowSingsItsNoteForEveryColumnAndEscSilencesTheRest)
{
    constexpr int Columns = 3;
    TMusicalSettings settings;
    settings.samplesPerColumn = 4410;
    settings.pixelsPerOctave = 12;
    settings.decibels = false;
    auto picture = MakePicture(Columns, 24, 0x000000);
    PaintRowFromBottom(*picture, 12, 0xFFFFFF);

    for (const int escAfter : {0, 1}) {
        WaveSignal sound(nullptr);
        TScriptedProgress progress(escAfter);
        const TOutcome outcome = SynthesizeMusical(*picture, sound, settings, progress);
        EXPECT_EQ(outcome.Kind, escAfter ? TOutcomeKind::Stopped : TOutcomeKind::Produced) << escAfter;
        ASSERT_TRUE(outcome.HoldsResult());
        EXPECT_EQ(progress.Units, Columns);
        EXPECT_TRUE(progress.Ended);
        const std::vector<double> samples = Channel(sound, 0, 1);
        ASSERT_EQ(samples.size(), std::size_t(Columns) * 4410);
        EXPECT_EQ(sound.m_Format.nSamplesPerSec, 44100u);
        const std::size_t made = escAfter ? 4410 : samples.size();
        EXPECT_GT(ToneAmplitude(samples, 110.0, 44100, 0, made), 0.9 * MaxAbs(samples, 0, made)) << escAfter;
        EXPECT_EQ(MaxAbs(samples, made, samples.size()), 0.0) << escAfter;
    }
}

} // namespace
