// The spectrum view's analysis of a minute of sound in blocks of 2048 at 50 %
// overlap with range(0) threads: 2581 transforms of 2048 samples, as many as
// BM_FftwTransforms/2581/0 runs.
#include "core/Random.h"
#include "core/ThreadPool.h"
#include "signals/WaveSignal.h"
#include "toolkit/HeadlessPlatform.h"
#include "ui/tlspectr.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

void BM_SpectrumView(benchmark::State& state)
{
    SetThreadCount(static_cast<int>(state.range(0)));
    THeadlessPlatform platform;
    SetPlatform(&platform);
    {
        WaveSignal sound(nullptr);
        sound.SetFormatMono16(44100);
        sound.SetLength(60 * 44100);
        for (int t = 0; t < sound.GetCount(); ++t)
            sound.Data()[t] = static_cast<std::int16_t>(8000 * std::sin(0.05 * t) + (Random31() % 2000) - 1000);
        TSpectrumForm view;
        view.Wave = &sound;
        view.specSizes.SetItemIndex(view.specSizes.Items().IndexOf("2048"));
        for (auto _ : state)
            view.ComputeSpectra();
        state.counters["transforms"] = view.Sums.Count();
    }
    SetPlatform(nullptr);
}

} // namespace

BENCHMARK(BM_SpectrumView)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
