// "Inverse Fourie" with reconstructed phases: how closely the sound's own
// spectrogram matches the picture, chunks without clicks at their seams,
// Esc between rounds, the same samples for any number of threads.
#include "proc/ProcFixture.h"
#include "proc/ToneMeasures.h"

#include "core/Errors.h"
#include "core/Random.h"
#include "core/ThreadPool.h"
#include "proc/fourie/FourieProc.h"
#include "proc/invfourie/InvFourieProc.h"
#include "proc/kernels/KeptValues.h"
#include "signals/Intensity.h"
#include "signals/StereoWaveSignal.h"
#include "toolkit/Bitmap.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

namespace {

// The environment variable TONALUX_TEST_DATA takes precedence; without it the path compiled in as
// TONALUX_SOURCE_TEST_DATA is used. Either must be the directory above proc, without a closing
// slash.
std::string DataFile(const std::string& name)
{
    const char* root = std::getenv("TONALUX_TEST_DATA");
    return std::string(root ? root : TONALUX_SOURCE_TEST_DATA) + "/proc/" + name;
}

// Analyse turns a sound into a picture and Synthesise turns it back, both with the row count
// chosen in UseRows. The settings live in the fixture, so a change made by one helper stays in
// force for the next call.
class InvFourieReconstructedTest : public ProcTest {
protected:
    void SetUp() override
    {
        ProcTest::SetUp();
        // Read before a test lowers the limit, because TearDown puts this value back for the tests
        // that follow.
        m_keptLimit = KeptValuesLimit();
        UseRows(256);
        invFourie.InvFouriePhase.SetItemIndex(1);
    }
    void TearDown() override
    {
        SetThreadCount(0);
        SetKeptValuesLimit(m_keptLimit);
        ProcTest::TearDown();
    }
    // Both tabs get the same size, so that a picture from Analyse has the rows that Synthesise
    // works with. The size is looked up by its text and must be an item of both lists.
    void UseRows(int rows)
    {
        n = rows;
        const std::string size = std::to_string(rows);
        fourie.FourieSizes.SetItemIndex(fourie.FourieSizes.Items().IndexOf(size));
        invFourie.InvFourieSizes.SetItemIndex(invFourie.InvFourieSizes.Items().IndexOf(size));
    }
    std::unique_ptr<PictureSignal> Analyse(WaveSignal& sound)
    {
        auto picture = std::make_unique<PictureSignal>(nullptr);
        FourieProc proc(&sound, picture.get(), common, fourie);
        EXPECT_TRUE(proc.Process().HoldsResult());
        return picture;
    }
    // True means that sound holds a result, which is also the case for a run stopped by Esc. Only
    // stopped tells the two apart: it is empty after a run that went to its end.
    bool Synthesise(PictureSignal& picture, WaveSignal& sound, std::optional<TStopPoint>* stopped = nullptr)
    {
        InvFourieProc proc(&picture, &sound, common, invFourie);
        const TOutcome outcome = proc.Process();
        if (stopped)
            *stopped = outcome.StopPoint;
        return outcome.HoldsResult();
    }
    // Spectral convergence in decibels of the spectrogram of the sound that
    // picture gives with iterations rounds (0: random phases) against picture.
    double Convergence(PictureSignal& picture, int iterations)
    {
        // Zero rounds are refused with reconstructed phases, so 0 has to select the random ones.
        // Phase kind and round count stay set afterwards.
        invFourie.InvFouriePhase.SetItemIndex(iterations > 0 ? 1 : 0);
        invFourie.InvFourieIterations.SetText(std::to_string(iterations));
        WaveSignal sound(nullptr);
        EXPECT_TRUE(Synthesise(picture, sound));
        return SpectralConvergence(picture, *Analyse(sound));
    }
    // Magnitudes through the tab's decibel mapping (range 60), over the
    // columns both pictures have.
    static double SpectralConvergence(PictureSignal& wanted, PictureSignal& got)
    {
        const TBitmap& a = *wanted.GetBitmap();
        const TBitmap& b = *got.GetBitmap();
        const auto magnitude = [](std::uint32_t pixel) {
            // Intensity 1 gives 1, 0.5 gives 0.001 and 0 gives 0.000001. Black is thus not quite
            // zero, which keeps total above zero for pictures that overlap.
            return std::pow(10.0, 6.0 * (ScanPixelIntensity(pixel) - 1.0));
        };
        double difference = 0.0, total = 0.0;
        for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
            for (int x = 0; x < std::min(a.Width(), b.Width()); ++x) {
                const double m = magnitude(a.ScanLine(y)[x]);
                difference += std::pow(m - magnitude(b.ScanLine(y)[x]), 2);
                total += m * m;
            }
        // Error energy relative to the energy of the wanted picture: a tenth gives -10 dB, a
        // hundredth -20 dB. Lower is nearer, and equal pictures give minus infinity.
        return 10.0 * std::log10(difference / total);
    }
    // keys - 1 other keys, then Esc: the run stops after poll number keys.
    void PressEscAfter(int polls)
    {
        // For 3 the queue is A, A, Esc. The keys must be queued before the run starts, as Process
        // does not return between polls.
        for (int key = 1; key < polls; ++key)
            platform.PushKey('A');
        platform.PushKey(27);
    }
    static std::vector<std::int16_t> Samples(const WaveSignal& sound)
    {
        return {sound.Data(), sound.Data() + sound.GetCount()};
    }

    // The row count last given to UseRows, 256 unless a test chooses another.
    int n = 0;

private:
    std::size_t m_keptLimit = 0;
};

class InvFourieRecordingTest : public InvFourieReconstructedTest, public ::testing::WithParamInterface<const char*> {};

// The sound's spectrogram is much nearer the picture than with random
// phases, and nearer again with more rounds.
TEST_P(InvFourieRecordingTest, ReconstructedPhasesMatchThePicture)
{
    WaveSignal recording(nullptr);
    recording.LoadFromFile(DataFile(GetParam()));
    ASSERT_GT(recording.GetCount(), 0);
    // The sound must get the recording's own rate, or its second spectrogram would not be on the
    // same scale as the picture.
    invFourie.InvFourieSampling.SetText(std::to_string(recording.m_Format.nSamplesPerSec));
    const auto picture = Analyse(recording);
    const double random = Convergence(*picture, 0);
    const double rounds32 = Convergence(*picture, 32);
    const double rounds100 = Convergence(*picture, 100);
    // 10 dB less means that at most a tenth of the error energy of random phases is left.
    EXPECT_LT(rounds32, random - 10.0) << "random " << random << " dB";
    EXPECT_LT(rounds100, rounds32) << "random " << random << " dB";
}

INSTANTIATE_TEST_SUITE_P(Recordings, InvFourieRecordingTest, ::testing::Values("speech.wav", "drums.wav"),
                         [](const auto& info) {
                             // Cuts the four characters of ".wav", since GoogleTest does not allow
                             // a dot in a test name: "speech.wav" becomes "speech".
                             return std::string(info.param).substr(0, std::strlen(info.param) - 4);
                         });

// Chunks of 16 kept columns: across their seams a steady tone has no step
// larger than in one piece, and the spectrogram is as near the picture.
TEST_F(InvFourieReconstructedTest, ChunkSeamsMakeNoClicks)
{
    UseRows(64);
    const int rate = 8000;
    auto tone = MakeSound(Tone(128 * 64, 20000, 20.3 * 64, 128 * 64), rate);
    const auto picture = Analyse(*tone);
    invFourie.InvFourieSampling.SetText(std::to_string(rate));
    // Uses the phase kind and rounds that the last Convergence call left behind, here 32 rounds,
    // so it has to be called after one.
    const auto largestStep = [&] {
        WaveSignal sound(nullptr);
        EXPECT_TRUE(Synthesise(*picture, sound));
        const std::vector<double> out = Channel(sound, 0, 1);
        double step = 0.0;
        for (std::size_t t = 0; t + 1 < out.size(); ++t)
            step = std::max(step, std::fabs(out[t + 1] - out[t]));
        return step;
    };
    // Both reference values must be taken before the limit is lowered below.
    const double whole = Convergence(*picture, 32);
    const double wholeStep = largestStep();
    // 28 bytes of working store and 4 of output per bin and column: 32 columns.
    SetKeptValuesLimit(32 * 8 * 4 * 64);
    EXPECT_LT(Convergence(*picture, 32), whole + 1.0) << "in one piece " << whole << " dB";
    // The factor and the 2 leave room for small differences and rounding: a step of 1000 in one
    // piece allows 1052 here.
    EXPECT_LE(largestStep(), 1.05 * wholeStep + 2);
}

// Esc after the third round keeps it: the samples of three rounds, the whole
// length, and a note that the run stopped.
TEST_F(InvFourieReconstructedTest, EscKeepsTheLastWholeRound)
{
    UseRows(64);
    auto picture = MakePicture(40, 64, 0);
    // A grey pattern that varies in both directions: x = 1, y = 2 gives 59, or 0x3B, and the
    // multiplication copies it into all three colour bytes, 0xFF3B3B3B.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 40; ++x)
            picture->GetBitmap()->ScanLine(y)[x] =
                0xFF000000u | static_cast<std::uint32_t>((x * 37 + y * 11) % 256) * 0x010101u;
    invFourie.InvFourieIterations.SetText("3");
    SetRandomState(1);
    WaveSignal three(nullptr);
    std::optional<TStopPoint> stopped;
    ASSERT_TRUE(Synthesise(*picture, three, &stopped));
    EXPECT_FALSE(stopped);

    invFourie.InvFourieIterations.SetText("32");
    // The same generator state as for the run of three rounds; otherwise the two would start
    // differently and could not agree sample for sample.
    SetRandomState(1);
    PressEscAfter(3);
    WaveSignal escaped(nullptr);
    ASSERT_TRUE(Synthesise(*picture, escaped, &stopped));
    // The bar is scaled to the rounds asked for, not to those done, and is back at 0 even after
    // Esc.
    EXPECT_EQ(common.ProgressBar1.Max(), 32);
    EXPECT_EQ(common.ProgressBar1.Position(), 0);
    EXPECT_EQ(escaped.GetCount(), 40 * 64);
    EXPECT_EQ(Samples(escaped), Samples(three));
    ASSERT_TRUE(stopped);
    // 40 columns of 64 samples are 2560 samples, about 0.058 s at 44100 Hz.
    EXPECT_DOUBLE_EQ(stopped->Whole, 40 * 64 / 44100.0);
}

// One way of running the synthesis, repeated with several thread counts. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct ThreadsCase {
    const char* name;
    bool stereo;
    bool chunked;
    // Counted over all chunks: with 5 rounds to a chunk, 7 falls in the second round of the second
    // chunk.
    int escAfter; // rounds; 0: no Esc
};

class InvFourieReconstructedThreadsTest : public InvFourieReconstructedTest,
                                          public ::testing::WithParamInterface<ThreadsCase> {};

TEST_P(InvFourieReconstructedThreadsTest, AnyNumberOfThreadsGivesTheSameSamples)
{
    const ThreadsCase c = GetParam();
    UseRows(64);
    invFourie.InvFourStereo.SetChecked(c.stereo);
    invFourie.InvFourieIterations.SetText("5");
    // Not a whole number of units or chunks.
    const int width = 123;
    // The picture is 70 high but the size is 64, and the result still has 64 samples per column:
    // 123 * 64 = 7872, or 15744 in stereo.
    auto picture = MakePicture(width, 70, 0);
    SetRandomState(11);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < width; ++x)
            picture->GetBitmap()->ScanLine(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(Random31() & 0xFFFFFF);
    // Room for 40 of the 123 columns at 9 values of 4 bytes per bin, 92160 bytes; the largest
    // size_t lifts the limit instead.
    SetKeptValuesLimit(c.chunked ? 40 * 9 * 4 * 64 : std::numeric_limits<std::size_t>::max());
    // Each run queues its own keys and resets the generator, so that the thread count is the only
    // thing that differs between runs.
    const auto run = [&] {
        if (c.escAfter)
            PressEscAfter(c.escAfter);
        std::unique_ptr<WaveSignal> sound =
            c.stereo ? std::make_unique<StereoWaveSignal>(nullptr) : std::make_unique<WaveSignal>(nullptr);
        SetRandomState(1);
        EXPECT_TRUE(Synthesise(*picture, *sound));
        EXPECT_EQ(sound->GetCount(), width * 64 * (c.stereo ? 2 : 1));
        return Samples(*sound);
    };
    // A single thread gives the reference that the other counts must match exactly.
    SetThreadCount(1);
    const std::vector<std::int16_t> expected = run();
    for (const int threads : {2, 7}) {
        SetThreadCount(threads);
        EXPECT_EQ(run(), expected) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InvFourieReconstructedThreadsTest,
                         ::testing::Values(ThreadsCase{"Mono", false, false, 0},
                                           ThreadsCase{"StereoChunked", true, true, 0},
                                           ThreadsCase{"EscInTheSecondChunk", false, true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// A column alone has no neighbour on either side; a few columns are fewer
// than a chunk's margin.
TEST_F(InvFourieReconstructedTest, NarrowPicturesGiveNSamplesPerColumn)
{
    UseRows(64);
    for (const int width : {1, 2, 17}) {
        auto picture = MakePicture(width, 64, 0);
        PaintRowFromBottom(*picture, 9, 0xFFFFFF);
        WaveSignal sound(nullptr);
        ASSERT_TRUE(Synthesise(*picture, sound)) << width;
        const std::vector<double> out = Channel(sound, 0, 1);
        ASSERT_EQ(out.size(), std::size_t(64) * width) << width;
        // The loudest sample reaches full scale however few columns there are.
        EXPECT_EQ(MaxAbs(out, 0, out.size()), 32767) << width;
    }
}

TEST_F(InvFourieReconstructedTest, IterationsOutsideTheirRangeAreRefused)
{
    auto picture = MakePicture(4, n, 0xFFFFFF);
    WaveSignal sound(nullptr);
    // Ten samples stand for an earlier result, whose length shows that a refused run leaves it
    // alone.
    sound.SetLength(10);
    for (const char* iterations : {"0", "-3", "1001"}) {
        invFourie.InvFourieIterations.SetText(iterations);
        EXPECT_FALSE(Synthesise(*picture, sound)) << iterations;
        EXPECT_EQ(platform.LastMessage()->Text, "Iterations must be in the range from 1 to 1000") << iterations;
        EXPECT_EQ(sound.GetCount(), 10) << iterations;
    }
    // Text that is not a whole number raises an exception rather than showing the range message,
    // and the sound is kept here too.
    invFourie.InvFourieIterations.SetText("2.5");
    EXPECT_THROW(Synthesise(*picture, sound), EConvertError);
    EXPECT_EQ(sound.GetCount(), 10);
}

} // namespace
