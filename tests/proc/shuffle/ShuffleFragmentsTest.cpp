#include "proc/ProcFixture.h"
#include "proc/ScriptedProgress.h"

#include "core/Random.h"
#include "proc/shuffle/ShuffleFragments.h"

namespace {

// The kernel alone: fragments of the one length asked for, each from a start
// drawn from the program-wide generator and cut to the granularity, until
// the result has its duration; the last is cut to fit.
TEST(ShuffleFragments, FragmentsOfTheSourceFromDrawnStartsFillTheResult)
{
    constexpr int Rate = 100;
    std::vector<double> ramp(1000);
    for (int i = 0; i < 1000; ++i)
        ramp[i] = i;
    auto source = MakeSound(ramp, Rate);
    TShuffleSettings settings;
    settings.shortest = 0.3f;
    settings.longest = 0.3f;
    settings.granularity = 0.1f;
    settings.duration = 1.0f;

    SetRandomState(7);
    WaveSignal result(nullptr);
    TScriptedProgress progress;
    ASSERT_EQ(ShuffleFragments(*source, result, settings, progress).Kind, TOutcomeKind::Produced);
    EXPECT_EQ(progress.Units, 100);
    EXPECT_EQ(result.m_Format.nSamplesPerSec, unsigned(Rate));
    const std::vector<double> made = Channel(result, 0, 1);
    ASSERT_EQ(made.size(), 100u);

    SetRandomState(7);
    for (int d = 0; d < 100; d += 30) {
        const int length = std::min(30, 100 - d);
        const int start = Random31() % (1000 - length) / 10 * 10;
        for (int t = 0; t < length; ++t)
            ASSERT_EQ(made[d + t], start + t) << "fragment at " << d << ", sample " << t;
    }
}

} // namespace
