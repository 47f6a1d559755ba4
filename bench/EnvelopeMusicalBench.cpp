// The musical synthesis beside the plain dot products of the same count and
// length, and the envelope extraction beside the bare FFTW transforms of its frames.
#include "core/Random.h"
#include "core/ThreadPool.h"
#include "proc/frame/CommonControls.h"
#include "proc/envelopes/EnvelopeControls.h"
#include "proc/envelopes/EnvelopeProc.h"
#include "proc/musical/MusicalControls.h"
#include "proc/musical/MusicalProc.h"
#include "signals/DblPictureSignal.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/HeadlessPlatform.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int MusicalWidth = 1024;
constexpr int MusicalHeight = 2000;
constexpr int MusicalSlice = 1024;
// Rows below half of 44100 Hz from 55 Hz at 24 to the octave.
constexpr int MusicalOscillators = 207;

constexpr int EnvelopeSeconds = 60;
constexpr int EnvelopeRate = 44100;
constexpr int EnvelopeHalfHop = 256;
// Frames of four half hops, 1024 samples, start every 512 samples. 2646000 / 512 is 5167 in whole
// numbers, less one because a frame spans two hops: 5166.
constexpr int EnvelopeFrames = EnvelopeSeconds * EnvelopeRate / (2 * EnvelopeHalfHop) - 1;

// The set-up shared by both conversions here: a headless platform, one panel and the controls
// described on it. The platform is installed before any control is described. The destructor's
// body runs before the members are destroyed, so the global pointer is cleared while the platform
// still exists.
struct TEnvelopeMusicalBench {
    TEnvelopeMusicalBench()
    {
        SetPlatform(&platform);
        common.DescribeCommonControls(&panel);
        musical.DescribeMusicalControls(&panel);
        // Makes the slice 1024 samples, the length that BM_MusicalDotProducts assumes for each
        // picture column.
        musical.MusicalPack.SetText(std::to_string(MusicalSlice));
        envelopes.DescribeEnvelopeControls(&panel);
    }
    ~TEnvelopeMusicalBench() { SetPlatform(nullptr); }

    THeadlessPlatform platform;
    TControl panel;
    TCommonControls common;
    TMusicalControls musical;
    TEnvelopeControls envelopes;
};

void BM_MusicalProc(benchmark::State& state)
{
    TEnvelopeMusicalBench bench;
    PictureSignal picture(nullptr);
    // The picture takes ownership of the bitmap and hands back a reference. The bitmap is still to
    // be sized, which has to come before its rows are written.
    TBitmap& bitmap = picture.SetBitmapAndScales(std::make_unique<TBitmap>(), 1.0, 1.0);
    bitmap.SetSize(MusicalWidth, MusicalHeight);
    for (int y = 0; y < MusicalHeight; ++y) {
        std::uint32_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < MusicalWidth; ++x) {
            // A slanting grey ramp: x = 10, y = 20 gives 330 % 256 = 74, the pixel 0xFF4A4A4A.
            const std::uint32_t grey = static_cast<std::uint32_t>((x * 7 + y * 13) % 256);
            row[x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    }
    WaveSignal sound(nullptr);
    MusicalProc proc(&picture, &sound, bench.common, bench.musical);
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
}

// One dot product of MusicalOscillators values per output sample, in a plain loop.
void BM_MusicalDotProducts(benchmark::State& state)
{
    std::vector<double> a(MusicalOscillators), b(MusicalOscillators);
    for (int k = 0; k < MusicalOscillators; ++k) {
        a[k] = std::sin(0.1 * k);
        b[k] = std::cos(0.3 * k);
    }
    for (auto _ : state) {
        // 1024 columns of 1024 samples are 1048576 sums, or about 217 million products per
        // iteration.
        for (int i = 0; i < MusicalWidth * MusicalSlice; ++i) {
            double sum = 0.0;
            for (int k = 0; k < MusicalOscillators; ++k)
                sum += a[k] * b[k];
            // The inputs are the same for every sample, so without these two barriers the compiler
            // could work out one sum and drop the rest.
            benchmark::DoNotOptimize(sum);
            benchmark::ClobberMemory();
        }
    }
}

// range(0) threads.
void BM_EnvelopeProc(benchmark::State& state)
{
    // Set before the conversion is made, so that all its work runs with this count.
    SetThreadCount(static_cast<int>(state.range(0)));
    TEnvelopeMusicalBench bench;
    WaveSignal sound(nullptr);
    sound.SetFormatMono16(EnvelopeRate);
    sound.SetLength(EnvelopeSeconds * EnvelopeRate);
    for (int t = 0; t < sound.GetCount(); ++t)
        sound.Data()[t] =
            static_cast<std::int16_t>(8000 * std::sin(0.05 * t + 3 * std::sin(3e-4 * t)) + (Random31() % 2000) - 1000);
    DblPictureSignal pictures(nullptr, nullptr);
    EnvelopeProc proc(&sound, &pictures, bench.common, bench.envelopes);
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
    // A plain count worked out from the constants, not reported by the conversion; dividing the
    // time by it gives the cost of a frame.
    state.counters["frames"] = EnvelopeFrames;
}

// Per frame of 4h samples: one forward and two inverse real transforms.
void BM_EnvelopeFftwTransforms(benchmark::State& state)
{
    const int N = 4 * EnvelopeHalfHop;
    double* samples = fftw_alloc_real(N);
    fftw_complex* spectrum = fftw_alloc_complex(N / 2 + 1);
    const fftw_plan forward = fftw_plan_dft_r2c_1d(N, samples, spectrum, FFTW_MEASURE);
    const fftw_plan inverse = fftw_plan_dft_c2r_1d(N, spectrum, samples, FFTW_MEASURE);
    // Filled after planning, because FFTW_MEASURE overwrites the arrays.
    for (int i = 0; i < N; ++i)
        samples[i] = std::sin(0.37 * i);
    for (auto _ : state) {
        // 5166 frames of three transforms make 15498 transforms per iteration, all of 1024 points.
        for (int i = 0; i < EnvelopeFrames; ++i) {
            fftw_execute(forward);
            fftw_execute(inverse);
            fftw_execute(inverse);
            benchmark::DoNotOptimize(samples);
            benchmark::DoNotOptimize(spectrum);
        }
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(inverse);
    fftw_destroy_plan(forward);
    fftw_free(spectrum);
    fftw_free(samples);
}

} // namespace

BENCHMARK(BM_MusicalProc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicalDotProducts)->Unit(benchmark::kMillisecond);
// Wall time shows what more threads gain; CPU time would not.
BENCHMARK(BM_EnvelopeProc)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
// Wall time here too, to compare with BM_EnvelopeProc on the same clock.
BENCHMARK(BM_EnvelopeFftwTransforms)->UseRealTime()->Unit(benchmark::kMillisecond);
