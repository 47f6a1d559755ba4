// The convolution of a minute of sound with a window of 16384 samples, beside
// an overlap-save convolution of the same sizes by FFTW.
#include "GuiApplication.h"
#include "core/BlockUtils.h"
#include "core/Random.h"
#include "core/ThreadPool.h"
#include "proc/frame/CommonControls.h"
#include "proc/convolution/ConvControls.h"
#include "proc/convolution/ConvProc.h"
#include "proc/frame/ConversionWindow.h"
#include "signals/WaveSignal.h"
#include "toolkit/HeadlessPlatform.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// A window without a cursor to show.
struct TPlainWindow : TConversionWindow {
    bool ShowsWaitCursor() const override { return false; }
    void ShowWaitCursor(bool) override {}
};

constexpr int SoundRate = 44100;
// 2646000 samples.
constexpr int SoundSamples = 60 * SoundRate;
constexpr int WindowSize = 16384;

std::vector<std::int16_t> TestSound()
{
    std::vector<std::int16_t> samples(SoundSamples);
    for (int t = 0; t < SoundSamples; ++t)
        samples[t] = static_cast<std::int16_t>(8000 * std::sin(0.05 * t) + (Random31() % 6000) - 3000);
    return samples;
}

// A decaying noise burst.
std::vector<std::int16_t> TestWindow()
{
    std::vector<std::int16_t> samples(WindowSize);
    for (int t = 0; t < WindowSize; ++t)
        samples[t] = static_cast<std::int16_t>(((Random31() % 60000) - 30000) * std::exp(-4.0 * t / WindowSize));
    return samples;
}

// The length is set before Data() is asked for, so that the copy has room for all the samples.
void WriteMonoWav(const std::string& path, const std::vector<std::int16_t>& samples)
{
    WaveSignal sound(nullptr);
    sound.SetFormatMono16(SoundRate);
    sound.SetLength(static_cast<int>(samples.size()));
    std::copy(samples.begin(), samples.end(), sound.Data());
    sound.SaveToFile(path);
}

// range(0) threads; 0: as many as the machine has cores.
void BM_ConvProc(benchmark::State& state)
{
    // The window's plot draws with Qt's painter, which needs an application.
    NeedGuiApplication();
    SetThreadCount(static_cast<int>(state.range(0)));
    THeadlessPlatform platform;
    // The platform is a local object, so the pointer has to be taken back before the function
    // returns.
    SetPlatform(&platform);
    TControl panel;
    TCommonControls common;
    common.DescribeCommonControls(&panel);
    TConvControls conv;
    // The list gets the one size that matches the window file, and index 0 selects it.
    conv.ConvSizes.Items().Add(std::to_string(WindowSize));
    conv.ConvSizes.SetItemIndex(0);
    conv.ConvImage.SetBounds(0, 0, 233, 89);
    const std::string windowFile = (std::filesystem::temp_directory_path() / "tonalux-bench-window.wav").string();
    WriteMonoWav(windowFile, TestWindow());

    WaveSignal source(nullptr);
    source.SetFormatMono16(SoundRate);
    const std::vector<std::int16_t> samples = TestSound();
    source.SetLength(SoundSamples);
    std::copy(samples.begin(), samples.end(), source.Data());
    WaveSignal result(nullptr);
    TPlainWindow window;
    // Process() takes no arguments: the signals, the controls and the window all come in here, so
    // they are declared before proc and outlive it.
    ConvProc proc(&source, &result, common, conv, window);
    if (!proc.LoadWindow(windowFile))
        state.SkipWithError("the window was not loaded");
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
    std::filesystem::remove(windowFile);
    SetPlatform(nullptr);
    SetThreadCount(0);
}

// Overlap-save with transforms of range(0) points, from 16-bit samples to doubles.
void BM_FftwOverlapSave(benchmark::State& state)
{
    // Has to be at least WindowSize; otherwise step would not be positive and the loop over the
    // sound would not advance.
    const int N = static_cast<int>(state.range(0));
    // The outputs of one transform that do not wrap around. 32768 points give 16385 of them and
    // 162 segments for the sound; 131072 points give 114689 and 24 segments.
    const int step = N - WindowSize + 1;
    const std::vector<std::int16_t> samples = TestSound();
    const std::vector<std::int16_t> window = TestWindow();
    double* segment = fftw_alloc_real(N);
    fftw_complex* spectrum = fftw_alloc_complex(N / 2 + 1);
    fftw_complex* kernel = fftw_alloc_complex(N / 2 + 1);
    // Planning with FFTW_MEASURE overwrites both arrays, so they are filled only afterwards,
    // inside the loop.
    const fftw_plan forward = fftw_plan_dft_r2c_1d(N, segment, spectrum, FFTW_MEASURE);
    const fftw_plan inverse = fftw_plan_dft_c2r_1d(N, spectrum, segment, FFTW_MEASURE);
    std::vector<double> output(SoundSamples);
    for (auto _ : state) {
        // The window's own transform is part of the timed work. The zeros after its 16384 samples
        // pad it to N points.
        std::fill(segment, segment + N, 0.0);
        for (int m = 0; m < WindowSize; ++m)
            segment[m] = window[m] / 32767.0;
        fftw_execute(forward);
        for (int k = 0; k <= N / 2; ++k) {
            // FFTW does not normalise: forward then inverse multiplies by N. Dividing the kernel
            // once makes up for that in every segment. The kernel has its own array because each
            // segment overwrites spectrum.
            kernel[k][0] = spectrum[k][0] / N;
            kernel[k][1] = spectrum[k][1] / N;
        }
        for (int a = 0; a < SoundSamples; a += step) {
            // This is a - 8191. The first output kept, segment[WindowSize - 1], then sums
            // window[m] * samples[a + 8192 - m], so the middle of the window falls on sample a.
            const int first = a + WindowSize / 2 - WindowSize + 1;
            for (int t = 0; t < N; ++t) {
                const int j = first + t;
                // Positions before the start and past the end of the sound count as silence; the
                // first segment begins at -8191.
                segment[t] = j >= 0 && j < SoundSamples ? samples[j] : 0.0;
            }
            fftw_execute(forward);
            for (int k = 0; k <= N / 2; ++k) {
                // Both parts are worked out before either is stored, since each needs the old real
                // and imaginary values.
                const double re = spectrum[k][0] * kernel[k][0] - spectrum[k][1] * kernel[k][1];
                const double im = spectrum[k][0] * kernel[k][1] + spectrum[k][1] * kernel[k][0];
                spectrum[k][0] = re;
                spectrum[k][1] = im;
            }
            fftw_execute(inverse);
            // The last segment is usually short: with 32768 points it starts at 2637985 and has
            // 8015 outputs left.
            const int end = std::min(a + step, SoundSamples);
            // The first WindowSize - 1 values are skipped, because the circular convolution mixes
            // the segment's end into them.
            std::copy(segment + WindowSize - 1, segment + WindowSize - 1 + (end - a), output.begin() + a);
        }
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(forward);
    fftw_destroy_plan(inverse);
    fftw_free(kernel);
    fftw_free(spectrum);
    fftw_free(segment);
}

// The direct sum of the same sizes, which the overlap-save replaces.
void BM_ConvolveDirect(benchmark::State& state)
{
    const std::vector<std::int16_t> samples = TestSound();
    const std::vector<std::int16_t> window = TestWindow();
    Block kernel(WindowSize);
    for (int m = 0; m < WindowSize; ++m)
        kernel.Data()[m] = window[m] / 32767.0;
    Block sound(SoundSamples);
    for (auto _ : state) {
        // The sound is filled afresh for each iteration with the clock stopped, so the copy is not
        // counted.
        state.PauseTiming();
        std::copy(samples.begin(), samples.end(), sound.Data());
        state.ResumeTiming();
        Convolve(sound, kernel, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(sound.Data());
    }
}

} // namespace

// Wall time, because the CPU time of the main thread would leave out the work of the others.
BENCHMARK(BM_ConvProc)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
// One iteration is enough: a direct sum takes 2646000 * 16384, about 43 billion, products.
BENCHMARK(BM_ConvolveDirect)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FftwOverlapSave)->Arg(1 << 15)->Arg(1 << 16)->Arg(1 << 17)->Unit(benchmark::kMillisecond);
