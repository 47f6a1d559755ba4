// The real transform, ours against FFTW planned with FFTW_MEASURE: the round
// trip, and each direction alone on a fresh copy of the same input.
#include "core/BloFft.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void FillTestSignal(double* x, int n)
{
    for (int i = 0; i < n; ++i)
        x[i] = std::sin(0.37 * i) + 0.25 * std::cos(1.91 * i);
}

void BM_BloFft(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Block block(n);
    FillTestSignal(block.Data(), n);
    for (auto _ : state) {
        FftForward(block);
        FftInverse(block);
        benchmark::DoNotOptimize(block.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// One direction (range(1) = 0 forward, else inverse) of range(0) elements; the
// input is copied in first, since repeated transforms would drift to subnormals.
void BM_BloFftDirection(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const bool inverse = state.range(1) != 0;
    std::vector<double> input(n);
    FillTestSignal(input.data(), n);
    Block block(n);
    for (auto _ : state) {
        std::copy(input.begin(), input.end(), block.Data());
        if (inverse) {
            block.m_eDomain = dmComp;
            FftInverse(block);
        } else {
            FftForward(block);
        }
        benchmark::DoNotOptimize(block.Data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Fftw(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    double* samples = fftw_alloc_real(n);
    fftw_complex* spectrum = fftw_alloc_complex(n / 2 + 1);
    const fftw_plan forward = fftw_plan_dft_r2c_1d(n, samples, spectrum, FFTW_MEASURE);
    const fftw_plan inverse = fftw_plan_dft_c2r_1d(n, spectrum, samples, FFTW_MEASURE);
    FillTestSignal(samples, n);
    for (auto _ : state) {
        fftw_execute(forward);
        fftw_execute(inverse);
        benchmark::DoNotOptimize(samples);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    fftw_destroy_plan(forward);
    fftw_destroy_plan(inverse);
    fftw_free(spectrum);
    fftw_free(samples);
}

} // namespace

BENCHMARK(BM_BloFft)->Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Arg(16384);
BENCHMARK(BM_BloFftDirection)->ArgsProduct({{1024, 2048, 16384}, {0, 1}});
BENCHMARK(BM_Fftw)->Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Arg(16384);
