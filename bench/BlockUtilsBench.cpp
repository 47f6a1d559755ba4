// Direct convolution of one second of sound with kernels of growing length.
#include "core/BlockUtils.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_Convolve(benchmark::State& state)
{
    const int L = 44100;
    const int K = static_cast<int>(state.range(0));
    Block sound(L), kernel(K);
    for (int i = 0; i < L; ++i)
        sound[i] = std::sin(0.01 * i);
    // Dividing by K keeps the sum of the kernel's magnitudes at 1 or less, so the samples stay
    // bounded although each iteration convolves the same sound again without refilling it.
    for (int m = 0; m < K; ++m)
        kernel[m] = std::cos(0.2 * m) / K;
    for (auto _ : state) {
        Convolve(sound, kernel, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(sound.Data());
    }
    // One item is one product of a sample and a kernel value.
    state.SetItemsProcessed(state.iterations() * L * K);
}

} // namespace

BENCHMARK(BM_Convolve)->Arg(64)->Arg(1024)->Arg(16384)->Unit(benchmark::kMillisecond);
