/*
 * Turns a sound into envelope pictures and back into a sound, then compares the two sounds in
 * pitch and level. Synthesise makes the original from a frequency and an amplitude function,
 * EnvelopeProc fills the pictures, and InvEnvelopeProc builds the second sound from those same
 * pictures. Both are measured over the same sample positions, window by window.
 */
#include "proc/SynthesisFixture.h"
#include "proc/ToneMeasures.h"

#include "proc/envelopes/EnvelopeProc.h"
#include "proc/invenvelopes/InvEnvelopeProc.h"
#include "signals/DblPictureSignal.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr double Rate = 44100;
constexpr int Seconds = 2;
constexpr std::size_t Window = 4096;

struct Sound {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    std::function<double(double)> hz; // at t seconds
    std::function<double(double)> amplitude; // at t seconds
};

// The phase is the running sum of the frequency, which keeps the wave free of jumps while the
// pitch moves. Using sin(2 pi f t) with a changing f would give a wrong pitch.
std::vector<double> Synthesise(const Sound& sound)
{
    std::vector<double> samples(static_cast<std::size_t>(Seconds * Rate));
    double phase = 0.0;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double t = n / Rate;
        samples[n] = std::round(sound.amplitude(t) * std::sin(phase));
        phase += 2 * std::numbers::pi * sound.hz(t) / Rate;
    }
    return samples;
}

class EnvelopeRoundTripTest : public SynthesisTest, public ::testing::WithParamInterface<Sound> {};

// Envelopes and back with the defaults of both tabs: per window the pitch
// stays within 35 cents and the level within 0.7 dB, most of which is the
// 8-bit grey coding.
TEST_P(EnvelopeRoundTripTest, SoundComesBackInPitchAndLevel)
{
    const std::vector<double> original = Synthesise(GetParam());
    auto sound = MakeSound(original, static_cast<int>(Rate));
    DblPictureSignal pictures(nullptr, nullptr);
    EnvelopeProc analysis(sound.get(), &pictures, common, envelopes);
    ASSERT_TRUE(analysis.Process().HoldsResult());
    WaveSignal result(nullptr);
    InvEnvelopeProc synthesis(&pictures, &result, common, invEnvelopes, window);
    ASSERT_TRUE(synthesis.Process().HoldsResult());
    const std::vector<double> back = Channel(result, 0, 1);
    // 171 rows of one hop (512 samples) each.
    ASSERT_EQ(back.size(), 171u * 512);

    std::vector<double> levels;
    // Starts two hops in and keeps one hop clear at the end: 21 windows fit, the last from 82944
    // to 87040 of 87552 samples.
    for (std::size_t from = 1024; from + Window + 512 <= back.size(); from += Window) {
        const double cents = 1200 *
            std::log2(CrossingFrequency(back, Rate, from, from + Window) /
                      CrossingFrequency(original, Rate, from, from + Window));
        EXPECT_LT(std::fabs(cents), 35) << "window from " << from;
        levels.push_back(20 * std::log10(Rms(back, from, from + Window) / Rms(original, from, from + Window)));
    }
    // Taking off the mean drops a constant gain between the two sounds, so the limit applies to
    // changes in level alone.
    double mean = 0.0;
    for (double level : levels)
        mean += level / levels.size();
    for (std::size_t w = 0; w < levels.size(); ++w)
        EXPECT_LT(std::fabs(levels[w] - mean), 0.7) << "window " << w;
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, EnvelopeRoundTripTest,
    ::testing::Values(
        Sound{"SteadySine", [](double) { return 440.0; }, [](double) { return 12000.0; }},
        Sound{"Glide", [](double t) { return 200.0 * std::pow(4.0, t / Seconds); }, [](double) { return 12000.0; }},
        Sound{"VibratoAndTremolo", [](double t) { return 440.0 * (1 + 0.03 * std::sin(2 * std::numbers::pi * 5 * t)); },
              [](double t) { return 9000.0 * (1 + 0.3 * std::sin(2 * std::numbers::pi * 5 * t)); }}),
    [](const ::testing::TestParamInfo<Sound>& info) { return info.param.name; });

} // namespace
