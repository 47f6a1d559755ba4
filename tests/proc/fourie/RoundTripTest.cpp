#include "proc/ProcFixture.h"

#include "proc/fourie/FourieProc.h"
#include "proc/invfourie/InvFourieProc.h"

#include <cstdlib>

namespace {

// The strongest bin, and the strongest one more than three bins away from it.
std::pair<int, int> TwoPeaks(const std::vector<double>& power)
{
    const int first = PeakBin(power);
    int second = -1;
    for (int b = 0; b < static_cast<int>(power.size()); ++b)
        if (std::abs(b - first) > 3 && (second < 0 || power[b] > power[second]))
            second = b;
    return {first, second};
}

TEST_F(ProcTest, SoundThroughFourieAndBackKeepsTheFrequenciesOfItsTones)
{
    const int n = 256;
    const int N = 2 * n;
    const int rate = 8000;
    fourie.FourieSizes.SetItemIndex(3);
    invFourie.InvFourieSizes.SetItemIndex(3);
    invFourie.InvFourieSampling.SetText(std::to_string(rate));
    auto sound = MakeSound(Sum(Tone(40 * N, 12000, 20, N), Tone(40 * N, 6000, 57, N)), rate);

    PictureSignal picture(nullptr);
    FourieProc analysis(sound.get(), &picture, common, fourie);
    ASSERT_TRUE(analysis.Process().HoldsResult());
    WaveSignal back(nullptr);
    InvFourieProc synthesis(&picture, &back, common, invFourie);
    ASSERT_TRUE(synthesis.Process().HoldsResult());

    ASSERT_EQ(back.m_Format.nSamplesPerSec, unsigned(rate));
    const std::vector<double> samples = Channel(back, 0, 1);
    const std::pair<int, int> peaks = TwoPeaks(PowerSpectrumOf(samples, 10 * N, N));
    EXPECT_EQ(peaks, std::make_pair(20, 57));
}

} // namespace
