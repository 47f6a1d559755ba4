// A one-hour spectrogram (155021 x 1024 grey pixels) loaded from BMP and PNG
// with its preview drawn, as the window does.
#include "signals/PictureSignal.h"
#include "signals/TJpegLoader.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// As a 32-bit bitmap, 155021 x 1024 pixels take 155021 * 1024 * 4 = 634966016 bytes, so each copy
// held at once needs about 635 MB.
constexpr int kWidth = 155021;
constexpr int kHeight = 1024;
// The source preview of the window.
constexpr int kPreviewWidth = 290;
// One preview pixel stands for about 534 columns (155021 / 290) and 5 rows (1024 / 190) of the
// picture.
constexpr int kPreviewHeight = 190;

std::string HourPicturePath(bool png)
{
    return (std::filesystem::temp_directory_path() / (png ? "tonalux_hour.png" : "tonalux_hour.bmp")).string();
}

// Levels falling with frequency, banded in time, with a little noise; written once.
const std::string& HourPictureFile(bool png)
{
    // The first call, from whichever benchmark, runs the lambda, which writes both files; braces
    // initialise in order, so the PNG exists before its path is stored.
    static const std::string paths[2] = {[] {
                                             auto bitmap = std::make_unique<TBitmap>(kWidth, kHeight);
                                             std::uint32_t state = 12345;
                                             for (int y = 0; y < kHeight; ++y) {
                                                 std::uint32_t* row = bitmap->ScanLine(y);
                                                 for (int x = 0; x < kWidth; ++x) {
                                                     // A fixed seed and wrapping 32-bit arithmetic give
                                                     // the same pixels on every run, so timings compare
                                                     // like with like.
                                                     state = state * 1664525u + 1013904223u;
                                                     // The top three bits of state add 0 to 7. At y = 0,
                                                     // x = 97 the grey is 200 + 20 + 0..7; overall it
                                                     // stays within 73..247, so the mask cuts nothing.
                                                     const std::uint32_t grey =
                                                         (200 - y / 8 + (x / 97 % 3) * 20 + (state >> 29)) & 0xFF;
                                                     row[x] = 0xFF000000u | grey * 0x010101u;
                                                 }
                                             }
                                             PictureSignal picture(nullptr);
                                             picture.SetBitmap(std::move(bitmap));
                                             picture.SaveToFile(HourPicturePath(false));
                                             picture.SaveToFile(HourPicturePath(true));
                                             return HourPicturePath(false);
                                         }(),
                                         HourPicturePath(true)};
    return paths[png ? 1 : 0];
}

// range(0): 0 BMP, 1 PNG.
void BM_LoadHourPictureWithPreview(benchmark::State& state)
{
    if (!IsJpegAvailable())
        LoadJpegLibrary();
    // Fetched before the loop, so that making the files is not timed.
    const std::string& path = HourPictureFile(state.range(0) != 0);
    TBitmap preview(kPreviewWidth, kPreviewHeight);
    for (auto _ : state) {
        // A new object each round makes every load start from nothing; its construction and
        // destruction are timed too.
        PictureSignal picture(preview.Canvas());
        picture.LoadFromFile(path);
        picture.Draw();
        benchmark::DoNotOptimize(preview.ScanLine(0));
    }
}
BENCHMARK(BM_LoadHourPictureWithPreview)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HourPreview(benchmark::State& state)
{
    if (!IsJpegAvailable())
        LoadJpegLibrary();
    PictureSignal picture(nullptr);
    // Loaded once, outside the loop, so only the drawing is measured.
    picture.LoadFromFile(HourPictureFile(true));
    TBitmap preview(kPreviewWidth, kPreviewHeight);
    for (auto _ : state) {
        picture.Draw(preview.Canvas());
        benchmark::DoNotOptimize(preview.ScanLine(0));
    }
}
BENCHMARK(BM_HourPreview)->Unit(benchmark::kMillisecond);

} // namespace
