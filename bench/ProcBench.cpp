// The two spectral conversions on long signals, with range(0) threads,
// beside the bare FFTW transforms of the same size and number that they
// perform; the reconstructed phases of "Inverse Fourie" beside the FFTW
// transforms of their rounds.
#include "core/Random.h"
#include "core/ThreadPool.h"
#include "proc/frame/CommonControls.h"
#include "proc/fourie/FourieControls.h"
#include "proc/fourie/FourieProc.h"
#include "proc/invfourie/InvFourieControls.h"
#include "proc/invfourie/InvFourieProc.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/HeadlessPlatform.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int Rows = 1024;
constexpr int SoundSeconds = 60;
constexpr int SoundRate = 44100;
constexpr int PictureWidth = 2584;
// A shorter picture for the reconstructed phases: each column has two
// transforms per round.
constexpr int ReconstructedWidth = 512;
constexpr int ReconstructedRounds = 32;

// The number of blocks of 2 * Rows samples that FourieProc cuts the sound into.
constexpr int FourieBlocks = (SoundSeconds * SoundRate / (2 * Rows)) * 2 - 1;

// Holds the controls that both conversions read. The platform is in place before the controls are
// described and is withdrawn before the members are destroyed.
struct TConversionBench {
    TConversionBench()
    {
        SetPlatform(&platform);
        common.DescribeCommonControls(&panel);
        fourie.DescribeFourieControls(&panel);
        invFourie.DescribeInvFourieControls(&panel);
        // The size is chosen by its text, so the choice does not depend on the order of the list.
        fourie.FourieSizes.SetItemIndex(fourie.FourieSizes.Items().IndexOf(std::to_string(Rows)));
        invFourie.InvFourieSizes.SetItemIndex(invFourie.InvFourieSizes.Items().IndexOf(std::to_string(Rows)));
    }
    ~TConversionBench() { SetPlatform(nullptr); }

    THeadlessPlatform platform;
    TControl panel;
    TCommonControls common;
    TFourieControls fourie;
    TInvFourieControls invFourie;
};

void BM_FourieProc(benchmark::State& state)
{
    SetThreadCount(static_cast<int>(state.range(0)));
    TConversionBench bench;
    WaveSignal sound(nullptr);
    sound.SetFormatMono16(SoundRate);
    sound.SetLength(SoundSeconds * SoundRate);
    for (int t = 0; t < sound.GetCount(); ++t)
        sound.Data()[t] = static_cast<std::int16_t>(
            8000 * std::sin(0.05 * t) + 3000 * std::sin(0.0007 * t * t / SoundRate) + (Random31() % 2000) - 1000);
    PictureSignal picture(nullptr);
    FourieProc proc(&sound, &picture, bench.common, bench.fourie);
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
    state.counters["transforms"] = FourieBlocks;
}

// A picture of width columns with a pattern of grey levels.
void FillPicture(PictureSignal& picture, int width)
{
    TBitmap& bitmap = picture.SetBitmapAndScales(std::make_unique<TBitmap>(), 1.0, 1.0);
    bitmap.SetSize(width, Rows);
    for (int y = 0; y < Rows; ++y) {
        std::uint32_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t grey = static_cast<std::uint32_t>((x * 7 + y * 13) % 256);
            row[x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    }
}

// "Inverse Fourie" as set on bench's tab, on a picture of width columns.
void RunInvFourie(benchmark::State& state, TConversionBench& bench, int width)
{
    PictureSignal picture(nullptr);
    FillPicture(picture, width);
    WaveSignal sound(nullptr);
    InvFourieProc proc(&picture, &sound, bench.common, bench.invFourie);
    for (auto _ : state)
        benchmark::DoNotOptimize(proc.Process());
}

void BM_InvFourieProc(benchmark::State& state)
{
    SetThreadCount(static_cast<int>(state.range(0)));
    TConversionBench bench;
    RunInvFourie(state, bench, PictureWidth);
    state.counters["transforms"] = PictureWidth;
}

void BM_InvFourieReconstructed(benchmark::State& state)
{
    SetThreadCount(static_cast<int>(state.range(0)));
    TConversionBench bench;
    bench.invFourie.InvFouriePhase.SetItemIndex(1);
    bench.invFourie.InvFourieIterations.SetText(std::to_string(ReconstructedRounds));
    RunInvFourie(state, bench, ReconstructedWidth);
    state.counters["transforms"] = 2 * ReconstructedRounds * ReconstructedWidth;
}

// range(0) single real transforms of 2 * Rows samples, forward (range(1) = 0) or inverse.
void BM_FftwTransforms(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool inverse = state.range(1) != 0;
    // Twice the rows, since a real transform of 2048 samples has 1025 bins, one more than the 1024
    // rows.
    const int N = 2 * Rows;
    double* samples = fftw_alloc_real(N);
    fftw_complex* spectrum = fftw_alloc_complex(N / 2 + 1);
    const fftw_plan plan = inverse ? fftw_plan_dft_c2r_1d(N, spectrum, samples, FFTW_MEASURE)
                                   : fftw_plan_dft_r2c_1d(N, samples, spectrum, FFTW_MEASURE);
    // Both arrays are filled whatever the direction, and after planning, because FFTW_MEASURE
    // overwrites them.
    for (int i = 0; i < N; ++i)
        samples[i] = std::sin(0.37 * i);
    // A spectrum falling from 1 at bin 0 to 1 / 1025 at the last bin, as input for the inverse.
    for (int i = 0; i <= N / 2; ++i)
        spectrum[i][0] = spectrum[i][1] = 1.0 / (1 + i);
    for (auto _ : state) {
        // One iteration runs the whole batch, so its time stands directly beside one Process() of
        // the matching conversion.
        for (int i = 0; i < count; ++i) {
            fftw_execute(plan);
            benchmark::DoNotOptimize(samples);
            benchmark::DoNotOptimize(spectrum);
        }
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    fftw_free(spectrum);
    fftw_free(samples);
}

} // namespace

BENCHMARK(BM_FourieProc)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvFourieProc)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvFourieReconstructed)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FftwTransforms)
    ->Args({FourieBlocks, 0})
    ->Args({PictureWidth, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The transforms of the reconstructed phases' rounds: as many forward as inverse.
BENCHMARK(BM_FftwTransforms)
    ->Args({ReconstructedRounds * ReconstructedWidth, 0})
    ->Args({ReconstructedRounds * ReconstructedWidth, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
