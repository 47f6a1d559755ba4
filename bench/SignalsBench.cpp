// Reading a whole spectrogram picture column by column, as the picture-to-sound
// conversions do, against a plain walk over the same pixels.
#include "core/Block.h"
#include "signals/Intensity.h"
#include "signals/PictureSignal.h"
#include "toolkit/Bitmap.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 2584;
constexpr int kHeight = 1024;

std::unique_ptr<TBitmap> NoisePicture()
{
    auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
    std::uint32_t state = 12345;
    for (int y = 0; y < kHeight; ++y) {
        std::uint32_t* row = bitmap->ScanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = 0xFF000000u | (state >> 8);
        }
    }
    return bitmap;
}

void BM_ReadColumns(benchmark::State& state)
{
    PictureSignal picture(nullptr);
    picture.SetBitmap(NoisePicture());
    Block column(kHeight);
    for (auto _ : state) {
        for (int x = 0; x < kWidth; ++x)
            picture.ReadColumn(column, x);
        benchmark::DoNotOptimize(column.Data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ReadColumns)->Unit(benchmark::kMillisecond);

// The same intensities, row by row in memory order: the least any reading can cost.
void BM_ReadPixelsInMemoryOrder(benchmark::State& state)
{
    const std::unique_ptr<TBitmap> bitmap = NoisePicture();
    const QImage& image = bitmap->Image();
    std::vector<double> values(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        double* out = values.data();
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < kWidth; ++x)
                *out++ = ScanPixelIntensity(row[x]);
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ReadPixelsInMemoryOrder)->Unit(benchmark::kMillisecond);

} // namespace
