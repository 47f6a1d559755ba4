#include "proc/ProcFixture.h"

#include "core/Random.h"
#include "core/Simd.h"
#include "core/ThreadPool.h"
#include "proc/convolution/ConvProc.h"
#include "proc/fourie/FourieProc.h"
#include "proc/invfourie/InvFourieProc.h"
#include "proc/kernels/KeptValues.h"
#include "signals/StereoWaveSignal.h"
#include "support/TempFolder.h"
#include "support/WavWriter.h"
#include "toolkit/Bitmap.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Every way of running a conversion: 1, 2 or 7 threads, its values kept
// between the passes or made again, and its kernels' code for the base
// instruction set instead of AVX2.
class ThreadCountTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        m_keptLimit = KeptValuesLimit();
    }
    void TearDown() override
    {
        SetThreadCount(0);
        SetKeptValuesLimit(m_keptLimit);
        simd::SetVectorPath(true);
        ProcTest::TearDown();
    }
    // run's bytes in every way equal those of one thread keeping its values.
    template <class Run> void ExpectTheSameBytesEveryWay(Run run)
    {
        SetThreadCount(1);
        SetKeptValuesLimit(std::numeric_limits<std::size_t>::max());
        const std::vector<std::uint8_t> expected = run();
        ASSERT_FALSE(expected.empty());
        for (const int threads : {1, 2, 7})
            for (const bool keep : {true, false}) {
                SCOPED_TRACE(std::to_string(threads) + (keep ? " threads, kept" : " threads, made again"));
                SetThreadCount(threads);
                SetKeptValuesLimit(keep ? std::numeric_limits<std::size_t>::max() : 0);
                EXPECT_EQ(run(), expected);
            }
        if (simd::VectorPathOn()) {
            SCOPED_TRACE("base instruction set");
            SetThreadCount(1);
            simd::SetVectorPath(false);
            EXPECT_EQ(run(), expected);
        }
    }
    // keys - 1 other keys, then Esc: the run stops after unit number keys.
    void PressEscAfter(int units)
    {
        for (int key = 1; key < units; ++key)
            platform.PushKey('A');
        platform.PushKey(27);
    }

private:
    std::size_t m_keptLimit = 0;
};

std::vector<std::uint8_t> PixelBytes(PictureSignal& picture)
{
    TBitmap* bitmap = picture.GetBitmap();
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < bitmap->Height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(bitmap->ScanLine(y));
        bytes.insert(bytes.end(), row, row + bitmap->Width() * 4);
    }
    return bytes;
}

std::vector<std::uint8_t> SampleBytes(const WaveSignal& sound)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(sound.Data());
    return {data, data + sound.GetCount() * sizeof(std::int16_t)};
}

// Tones, noise and a silent stretch, every sample a different mix.
std::vector<double> Mixture(int count)
{
    SetRandomState(7);
    std::vector<double> samples(count);
    for (int t = 0; t < count; ++t)
        samples[t] = t > count / 3 && t < count / 2
            ? 0.0
            : 9000 * std::sin(0.3 * t) + 2000 * std::sin(0.001 * t * t / count) + (Random31() % 4001) - 2000;
    return samples;
}

struct FourieCase {
    const char* name;
    bool stereo;
    bool decibels;
    int escAfter; // blocks; 0: no Esc
};

class FourieThreadCountTest : public ThreadCountTest, public ::testing::WithParamInterface<FourieCase> {};

TEST_P(FourieThreadCountTest, EveryWayGivesTheSamePixels)
{
    const FourieCase c = GetParam();
    fourie.FourieSizes.SetItemIndex(0); // 32 rows, blocks of 64
    fourie.FourieLog.SetChecked(c.decibels);
    // 301 blocks: more than one chunk, and not a whole number of tiles or chunks.
    const int frames = 151 * 64 + 17;
    auto sound =
        MakeSound(c.stereo ? Interleave(Mixture(frames), Mixture(frames + 5)) : Mixture(frames), 8000, c.stereo);
    ExpectTheSameBytesEveryWay([&] {
        if (c.escAfter)
            PressEscAfter(c.escAfter);
        PictureSignal picture(nullptr);
        FourieProc proc(sound.get(), &picture, common, fourie);
        EXPECT_TRUE(proc.Process().HoldsResult());
        EXPECT_EQ(picture.GetWidth(), c.escAfter ? c.escAfter : 301);
        return PixelBytes(picture);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, FourieThreadCountTest,
                         ::testing::Values(FourieCase{"MonoDecibels", false, true, 0},
                                           FourieCase{"MonoLinear", false, false, 0},
                                           FourieCase{"StereoDecibels", true, true, 0},
                                           FourieCase{"EscInTheSecondChunk", false, true, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InvFourieCase {
    const char* name;
    bool stereo;
    bool decibels;
    const char* shift;
    int escAfter; // columns, channel 0's first; 0: no Esc
};

class InvFourieThreadCountTest : public ThreadCountTest, public ::testing::WithParamInterface<InvFourieCase> {};

TEST_P(InvFourieThreadCountTest, EveryWayGivesTheSameSamples)
{
    const InvFourieCase c = GetParam();
    invFourie.InvFourieSizes.SetItemIndex(invFourie.InvFourieSizes.Items().IndexOf("64"));
    invFourie.InvFourieLog.SetChecked(c.decibels);
    invFourie.InvFourStereo.SetChecked(c.stereo);
    invFourie.InvFourieTransposeEdit.SetText(c.shift);
    // 300 columns: more than one chunk, and not a whole number of tiles or chunks.
    const int width = 300;
    auto picture = MakePicture(width, 70, 0);
    SetRandomState(11);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < width; ++x)
            picture->GetBitmap()->ScanLine(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(Random31() & 0xFFFFFF);
    ExpectTheSameBytesEveryWay([&] {
        if (c.escAfter)
            PressEscAfter(c.escAfter);
        std::unique_ptr<WaveSignal> sound =
            c.stereo ? std::make_unique<StereoWaveSignal>(nullptr) : std::make_unique<WaveSignal>(nullptr);
        SetRandomState(1);
        InvFourieProc proc(picture.get(), sound.get(), common, invFourie);
        EXPECT_TRUE(proc.Process().HoldsResult());
        EXPECT_EQ(sound->GetCount(), width * 64 * (c.stereo ? 2 : 1));
        return SampleBytes(*sound);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, InvFourieThreadCountTest,
                         ::testing::Values(InvFourieCase{"MonoDecibels", false, true, "0", 0},
                                           InvFourieCase{"StereoLinear", true, false, "0", 0},
                                           InvFourieCase{"MonoShiftedUp", false, true, "700", 0},
                                           InvFourieCase{"StereoEscInTheRightChannel", true, true, "0", 420}),
                         [](const auto& info) { return std::string(info.param.name); });

class ConvThreadCountTest : public ThreadCountTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConvThreadCountTest, EveryWayGivesTheSameSamples)
{
    const int escAfter = GetParam(); // progress calls; 0: no Esc
    conv.ConvSizes.SetItemIndex(conv.ConvSizes.Items().IndexOf("512"));
    TempFolder folder;
    std::vector<std::int16_t> windowSamples(700);
    SetRandomState(5);
    for (std::int16_t& v : windowSamples)
        v = static_cast<std::int16_t>(Random31() % 20001 - 10000);
    WriteWav16(folder.Path("window.wav"), windowSamples, 8000, 1);
    // Segments of the overlap-save that are not a whole number of chunks.
    auto sound = MakeSound(Mixture(60000), 8000);
    ExpectTheSameBytesEveryWay([&] {
        if (escAfter)
            PressEscAfter(escAfter);
        WaveSignal result(nullptr);
        ConvProc proc(sound.get(), &result, common, conv, window);
        EXPECT_TRUE(proc.LoadWindow(folder.Path("window.wav")));
        EXPECT_TRUE(proc.Process().HoldsResult());
        return SampleBytes(result);
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvThreadCountTest, ::testing::Values(0, 60));

} // namespace
