#include "proc/ScriptedProgress.h"
#include "proc/SynthesisFixture.h"

#include "proc/envelopes/EnvelopeAnalysis.h"
#include "signals/DblPictureSignal.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The kernel alone: a steady 1000 Hz tone gives rows of the grey that 1000
// Hz has between black at 0 Hz and white at 2000 Hz, and a magnitude that
// is loudest where the tone is; Esc keeps the rows done and leaves the rest
// black.
TEST(EnvelopeAnalysis, ASteadyToneDrawsItsFrequencyAndLoudnessRowByRow)
{
    constexpr int Rate = 44100;
    constexpr int Count = 512 * 12;
    std::vector<double> samples(Count);
    for (int t = 0; t < Count; ++t)
        samples[t] = std::round(20000 * std::sin(2 * std::numbers::pi * 1000.0 * t / Rate));
    auto sound = MakeSound(samples, Rate);
    TEnvelopeSettings settings;
    settings.lowestHz = 0.0f;
    settings.highestHz = 2000.0f;

    for (const int escAfter : {0, 6}) {
        DblPictureSignal pictures(nullptr, nullptr);
        TScriptedProgress progress(escAfter);
        const TOutcome outcome = AnalyseEnvelopes(*sound, pictures, settings, progress);
        EXPECT_EQ(outcome.Kind, escAfter ? TOutcomeKind::Stopped : TOutcomeKind::Produced);
        ASSERT_TRUE(outcome.HoldsResult());
        EXPECT_TRUE(pictures.m_bFirst);
        const std::vector<std::vector<int>> magnitude = GreysOf(pictures);
        pictures.m_bFirst = false;
        const std::vector<std::vector<int>> frequency = GreysOf(pictures);
        // A row a hop of 512 samples, a pixel every 16th.
        ASSERT_EQ(frequency.size(), 11u);
        ASSERT_EQ(frequency[0].size(), 32u);
        const int rows = escAfter ? escAfter : 11;
        for (int r = 2; r < rows - 1; ++r)
            for (int x = 0; x < 32; ++x) {
                EXPECT_LE(std::abs(frequency[r][x] - 127), 2) << r << ", " << x;
                EXPECT_GT(magnitude[r][x], 200) << r << ", " << x;
            }
        for (int r = rows; r < 11; ++r)
            EXPECT_EQ(magnitude[r], std::vector<int>(32, 0)) << r;
    }
}

} // namespace
