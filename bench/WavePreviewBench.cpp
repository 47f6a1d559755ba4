// The preview of a one-hour 44.1 kHz sound: drawn from its summary, against
// the same columns found by reading every sample, and the making of the
// summary that a load pays for.
#include "signals/WaveSignal.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The product is 158760000, which still fits a 32-bit int.
constexpr int kFrames = 3600 * 44100;
constexpr int kWidth = 400;
constexpr int kHeight = 120;

WaveSignal& HourOfSound()
{
    static WaveSignal wave(nullptr);
    // Only the first call fills the sound; later benchmarks get the same object, so they must
    // leave its samples as they are.
    if (wave.GetCount() == 0) {
        wave.SetFormatMono16(44100);
        wave.SetLength(kFrames);
        std::int16_t* s = wave.Data();
        std::uint32_t state = 12345;
        for (int i = 0; i < kFrames; ++i) {
            state = state * 1664525u + 1013904223u;
            // The upper half of state is used because the low bits of such a generator repeat
            // after short periods.
            s[i] = static_cast<std::int16_t>(state >> 16);
        }
    }
    return wave;
}

void BM_PreviewFromSummary(benchmark::State& state)
{
    WaveSignal& wave = HourOfSound();
    TBitmap bitmap(kWidth, kHeight);
    // Drawn once untimed, so that work only a first draw needs stays out of the figures.
    wave.Draw(bitmap.Canvas());
    for (auto _ : state) {
        wave.Draw(bitmap.Canvas());
        benchmark::DoNotOptimize(bitmap.ScanLine(0));
    }
}
BENCHMARK(BM_PreviewFromSummary)->Unit(benchmark::kMillisecond);

// The reference: every frame of a column read for its smallest and largest value.
void BM_PreviewFromSamples(benchmark::State& state)
{
    const WaveSignal& wave = HourOfSound();
    TBitmap bitmap(kWidth, kHeight);
    TCanvas& canvas = *bitmap.Canvas();
    // Frames per column: 158760000 / 400 = 396900.
    const double c = static_cast<double>(kFrames) / kWidth;
    // Pixels per sample step; the full 16-bit range spans the height, so 32767 lands on y = 0.
    const double e = kHeight / 65535.0;
    for (auto _ : state) {
        canvas.Brush.Color = clWhite;
        canvas.FillRect(Rect(0, 0, kWidth, kHeight));
        canvas.Pen.Color = RGB(0, 0, 255);
        for (int x = 0; x < kWidth; ++x) {
            const long f0 = static_cast<long>(c * x);
            // Last frame of the column, inclusive: column 0 reads 0..396899. The bound keeps the
            // last column inside the sound, and the + 1 below makes the end exclusive for
            // minmax_element.
            const long f1 = std::min(static_cast<long>(c * (x + 1)) - 1, static_cast<long>(kFrames) - 1);
            const auto [lo, hi] = std::minmax_element(wave.Data() + f0, wave.Data() + f1 + 1);
            const int y1 = static_cast<int>(kHeight / 2 - e * *hi);
            const int y2 = static_cast<int>(kHeight / 2 - e * *lo);
            canvas.MoveTo(x, y1);
            // A column whose extremes share a pixel gets one more, so the line never has zero
            // length.
            canvas.LineTo(x, y1 == y2 ? y2 + 1 : y2);
        }
        benchmark::DoNotOptimize(bitmap.ScanLine(0));
    }
}
BENCHMARK(BM_PreviewFromSamples)->Unit(benchmark::kMillisecond);

void BM_SummaryOfAnHour(benchmark::State& state)
{
    const WaveSignal& wave = HourOfSound();
    for (auto _ : state) {
        // A fresh summary each round, so that nothing is reused from the previous one.
        WaveSummary summary;
        summary.Make(wave.Data(), kFrames, 1);
        benchmark::DoNotOptimize(&summary);
    }
}
BENCHMARK(BM_SummaryOfAnHour)->Unit(benchmark::kMillisecond);

} // namespace
