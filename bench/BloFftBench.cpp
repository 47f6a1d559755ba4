// The real transform, ours against FFTW planned with FFTW_MEASURE: the round
// trip, and each direction alone on a fresh copy of the same input.
#include "core/BloFft.h"
#include "core/Simd.h"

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

// The copy before each one-direction transform, in vector moves. A copy the
// compiler turns into memmove can take glibc's `rep movsb`, which on some
// processors costs more than the transform itself.
void CopyIn(const std::vector<double>& from, double* to)
{
    const double* p = from.data();
    const std::size_t n = from.size();
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        simd::F64x2 v = simd::Load<simd::F64x2>(p + i);
        // Hides the copy from the compiler, which keeps the loop a loop.
        asm("" : "+x"(v));
        simd::Store(to + i, v);
    }
    for (; i < n; ++i)
        to[i] = p[i];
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
        CopyIn(input, block.Data());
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

// BM_BloFftDirection for FFTW's r2c and c2r, out of place as FFTW is fastest,
// the input copied in the same way. The inverse takes the same numbers as its
// packed spectrum: bin k is (x[k], x[n + k]), bins 0 and n real.
void BM_FftwDirection(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const bool inverse = state.range(1) != 0;
    std::vector<double> input(n);
    FillTestSignal(input.data(), n);
    double* samples = fftw_alloc_real(n);
    fftw_complex* spectrum = fftw_alloc_complex(n / 2 + 1);
    const fftw_plan plan = inverse ? fftw_plan_dft_c2r_1d(n, spectrum, samples, FFTW_MEASURE)
                                   : fftw_plan_dft_r2c_1d(n, samples, spectrum, FFTW_MEASURE);
    std::vector<double> bins(n + 2, 0.0);
    for (int k = 0; k <= n / 2; ++k) {
        bins[2 * k] = input[k];
        bins[2 * k + 1] = k == 0 || k == n / 2 ? 0.0 : input[n / 2 + k];
    }
    const std::vector<double>& from = inverse ? bins : input;
    double* to = inverse ? &spectrum[0][0] : samples;
    for (auto _ : state) {
        CopyIn(from, to);
        fftw_execute(plan);
        benchmark::DoNotOptimize(samples);
        benchmark::DoNotOptimize(spectrum);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    fftw_destroy_plan(plan);
    fftw_free(spectrum);
    fftw_free(samples);
}

} // namespace

BENCHMARK(BM_BloFft)->Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Arg(16384);
BENCHMARK(BM_BloFftDirection)->ArgsProduct({{1024, 2048, 4096, 16384}, {0, 1}});
BENCHMARK(BM_FftwDirection)->ArgsProduct({{1024, 2048, 4096, 16384}, {0, 1}});
BENCHMARK(BM_Fftw)->Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Arg(16384);
