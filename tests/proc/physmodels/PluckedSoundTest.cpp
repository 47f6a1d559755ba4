#include "proc/ProcFixture.h"
#include "proc/ScriptedProgress.h"

#include "core/Random.h"
#include "proc/physmodels/PluckedSound.h"

namespace {

// The lag in lowest..highest at which from..to-1 is most like itself.
int StrongestLag(const std::vector<double>& samples, std::size_t from, std::size_t to, int lowest, int highest)
{
    int best = lowest;
    double bestSum = -1e300;
    for (int lag = lowest; lag <= highest; ++lag) {
        double sum = 0.0;
        for (std::size_t i = from; i + lag < to; ++i)
            sum += samples[i] * samples[i + lag];
        if (sum > bestSum) {
            bestSum = sum;
            best = lag;
        }
    }
    return best;
}

// The kernel alone: the string repeats itself about every carrier period,
// one block of it repeated, the same from the same state of the generator.
TEST(PluckedSound, TheStringRepeatsAboutEveryCarrierPeriodInRepeatedBlocks)
{
    TPhysModelSettings settings;
    settings.blockSize = 4000;
    settings.blocks = 2;
    settings.pluck = {8000.0f, 400.0f, 0.0f, 0.0f, 0.5f, 0.5f};
    std::vector<double> first;
    for (int run = 0; run < 2; ++run) {
        SetRandomState(1);
        WaveSignal sound(nullptr);
        TScriptedProgress progress;
        ASSERT_EQ(PluckedSound(sound, settings, progress).Kind, TOutcomeKind::Produced);
        const std::vector<double> samples = Channel(sound, 0, 1);
        ASSERT_EQ(samples.size(), 8000u);
        EXPECT_EQ(sound.m_Format.nSamplesPerSec, 8000u);
        EXPECT_TRUE(std::equal(samples.begin(), samples.begin() + 4000, samples.begin() + 4000));
        // The loop is the delay of fs / fc = 20 samples and about one more of the smoothing.
        EXPECT_NEAR(StrongestLag(samples, 1000, 4000, 10, 40), 21, 1);
        if (run == 0)
            first = samples;
        else
            EXPECT_EQ(samples, first);
    }
}

} // namespace
