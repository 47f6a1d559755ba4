// The two object syntheses on a picture of strokes and on a striped one, with
// 1, 2 or all threads, beside a bare bank of as many oscillators singing as
// many samples on one thread.
#include "core/ThreadPool.h"
#include "proc/frame/CommonControls.h"
#include "proc/threads/ThreadsControls.h"
#include "proc/threads/ThreadsProc.h"
#include "proc/vibrations/VibrationsControls.h"
#include "proc/vibrations/VibrationsProc.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 1024;
constexpr int Height = 2000;
constexpr int Samples = 1024;
constexpr int Strokes = 50;

// Fifty wandering grey strokes of one to seven rows in the top 1024 rows
// (range(0) = 0), or every other row lit (1).
void DrawPicture(PictureSignal& picture, bool striped)
{
    TBitmap* bitmap = &picture.SetBitmapAndScales(std::make_unique<TBitmap>(), 1.0, 1.0);
    bitmap->SetSize(Width, Height);
    for (int y = 0; y < Height; ++y) {
        std::uint32_t* row = bitmap->ScanLine(y);
        for (int x = 0; x < Width; ++x)
            row[x] = striped && y % 2 == 0 ? 0xFFFFFFFFu : 0xFF000000u;
    }
    if (striped)
        return;
    for (int k = 0; k < Strokes; ++k) {
        const std::uint32_t grey = 128 + static_cast<std::uint32_t>(k * 37 % 128);
        for (int x = 0; x < Width; ++x) {
            const int top = 20 * k + 7 + static_cast<int>(6 * std::sin(0.01 * x + k));
            for (int y = top; y < top + 1 + k % 7; ++y)
                bitmap->ScanLine(y)[x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    }
}

struct TObjectBench {
    TObjectBench()
    {
        SetPlatform(&platform);
        common.DescribeCommonControls(&panel);
        threads.DescribeThreadsControls(&panel);
        vibrations.DescribeVibrationsControls(&panel);
        threads.ThreadSizes.SetItemIndex(threads.ThreadSizes.Items().IndexOf(std::to_string(Samples)));
        vibrations.VibrSizes.SetItemIndex(vibrations.VibrSizes.Items().IndexOf(std::to_string(Samples)));
    }
    ~TObjectBench() { SetPlatform(nullptr); }

    THeadlessPlatform platform;
    TControl panel;
    TCommonControls common;
    TThreadsControls threads;
    TVibrationsControls vibrations;
};

template <class TConversion, class TControls>
void RunObjectSynthesis(benchmark::State& state, TControls TObjectBench::*controls)
{
    TObjectBench bench;
    SetThreadCount(static_cast<int>(state.range(1)));
    PictureSignal picture(nullptr);
    DrawPicture(picture, state.range(0) != 0);
    WaveSignal sound(nullptr);
    TConversion proc(&picture, &sound, bench.common, bench.*controls);
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
    SetThreadCount(0);
}

void BM_ThreadsProc(benchmark::State& state)
{
    RunObjectSynthesis<ThreadsProc>(state, &TObjectBench::threads);
}

void BM_VibrationsProc(benchmark::State& state)
{
    RunObjectSynthesis<VibrationsProc>(state, &TObjectBench::vibrations);
}

// range(0) voices, each two one-pole filters, a phase step and std::cos per
// sample, over Width * Samples samples.
void BM_OscillatorBank(benchmark::State& state)
{
    const int voices = static_cast<int>(state.range(0));
    std::vector<double> sum(static_cast<std::size_t>(Width) * Samples);
    for (auto _ : state) {
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int v = 0; v < voices; ++v) {
            float amp = 0.0f, freq = 0.0f;
            double phase = 0.0;
            const float targetFreq = 0.001f * (v + 1);
            const float targetAmp = 0.5f;
            for (std::size_t t = 0; t < sum.size(); ++t) {
                amp = amp * 0.99336f + targetAmp * 0.00664f;
                freq = freq * 0.99336f + targetFreq * 0.00664f;
                phase += freq;
                sum[t] += std::cos(phase) * amp;
            }
        }
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
    state.counters["voice-samples"] = static_cast<double>(voices) * sum.size();
}

} // namespace

// range(0): strokes (0), 50 voices, or stripes (1), 512 rows of the top 1024 for Threads and 1000 of
// 2000 for Vibrations; range(1): threads, 0 for as many as the machine has cores.
BENCHMARK(BM_ThreadsProc)->ArgsProduct({{0, 1}, {1, 2, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VibrationsProc)->ArgsProduct({{0, 1}, {1, 2, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OscillatorBank)->Arg(Strokes)->Arg(512)->Arg(1000)->Unit(benchmark::kMillisecond);
