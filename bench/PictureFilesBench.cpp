// Saving and loading a ten-minute spectrogram (25837 x 1024 grey pixels) as
// PNG against the same picture as BMP, the uncompressed reference.
#include "signals/PictureSignal.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Bitmap.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>

namespace {

// About 26.5 million pixels, or 106 MB at four bytes each.
constexpr int kWidth = 25837;
constexpr int kHeight = 1024;

// Levels falling with frequency, a rising tone and noise, as "Fourie" draws them.
std::unique_ptr<TBitmap> Spectrogram()
{
    auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
    // A fixed seed gives the same picture on every run, so times and file sizes can be compared.
    std::uint32_t state = 12345;
    for (int y = 0; y < kHeight; ++y) {
        std::uint32_t* row = bitmap->ScanLine(y);
        // Bin 0 is the bottom row.
        const int bin = kHeight - 1 - y;
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            // The tone climbs 7 bins in 177 columns and reaches bin 1021 in the last one, so the
            // remainder never wraps it.
            const int tone = bin == (x * 7 / 177) % kHeight ? 120 : 0;
            // The noise takes the top four bits, 0 to 15, as the low bits of such a generator
            // repeat quickly.
            const double level = 150 - 0.1 * bin + 20 * std::sin(x * 0.003 + bin * 0.02) + tone + (state >> 28);
            // Low bins under the tone can reach 305, so the clamp matters at the top; the lowest
            // level is about 28.
            const auto grey = static_cast<std::uint32_t>(std::clamp(level, 0.0, 255.0));
            row[x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    }
    return bitmap;
}

std::string PicturePath(bool png)
{
    return (std::filesystem::temp_directory_path() / (png ? "tonalux_bench.png" : "tonalux_bench.bmp")).string();
}

// range(0): 0 BMP, 1 PNG.
void BM_SavePicture(benchmark::State& state)
{
    const bool png = state.range(0) != 0;
    PictureSignal picture(nullptr);
    picture.SetBitmap(Spectrogram());
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.SaveToFile(PicturePath(png)));
    // Each save goes to the same path, so this is the size of one file.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(PicturePath(png)));
}
// Wall time, so that waiting for the disk counts.
BENCHMARK(BM_SavePicture)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LoadPicture(benchmark::State& state)
{
    const bool png = state.range(0) != 0;
    // Done before the loop, so that loading the library is not timed.
    if (!IsJpegAvailable())
        LoadJpegLibrary();
    {
        // The inner scope frees this picture before the timed loads begin. Writing the file here
        // lets the benchmark run without BM_SavePicture.
        PictureSignal picture(nullptr);
        picture.SetBitmap(Spectrogram());
        picture.SaveToFile(PicturePath(png));
    }
    for (auto _ : state) {
        // A new signal each time, so no load starts from an earlier picture; making and freeing it
        // is part of the time.
        PictureSignal picture(nullptr);
        picture.LoadFromFile(PicturePath(png));
        benchmark::DoNotOptimize(picture.GetBitmap());
    }
    std::filesystem::remove(PicturePath(png));
}
BENCHMARK(BM_LoadPicture)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
