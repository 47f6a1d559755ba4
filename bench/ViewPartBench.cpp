// The bitmap view's paint of a zoomed part through a colour map, beside Qt's
// painter stretching the same picture over the same view.
#include "toolkit/PicturePart.h"
#include "toolkit/StretchedImage.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// A ten-minute spectrogram shown on a full-screen view.
constexpr int kWidth = 25840;
constexpr int kHeight = 1024;
constexpr int kViewWidth = 1500;
constexpr int kViewHeight = 900;

const QImage& Spectrogram()
{
    static const QImage picture = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = 0xFF000000u | 0x010101u * static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF);
        }
        return image;
    }();
    return picture;
}

// Qt's painter stretching the whole picture over the view: the reference.
void BM_QtStretchWhole(benchmark::State& state)
{
    QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&view);
        DrawStretched(painter, view.rect(), Spectrogram());
        painter.end();
        benchmark::DoNotOptimize(view.constScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * kViewWidth * kViewHeight);
}
BENCHMARK(BM_QtStretchWhole)->Unit(benchmark::kMillisecond);

// The view's own paint: the whole picture (0) or a part zoomed 8 times (1),
// grey (map 0) or viridis (map 1).
void BM_RenderPart(benchmark::State& state)
{
    const TViewPart part = state.range(0) ? TViewPart{{0.4, 0.125}, {0.1, 0.125}} : TViewPart{};
    const auto map = static_cast<TColourMap>(state.range(1));
    for (auto _ : state) {
        const QImage shown =
            RenderPart(Spectrogram(), part, kViewWidth, kViewHeight, QRect(0, 0, kViewWidth, kViewHeight), map);
        benchmark::DoNotOptimize(shown.constScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * kViewWidth * kViewHeight);
}
BENCHMARK(BM_RenderPart)->ArgsProduct({{0, 1}, {cmGrey, cmViridis}})->Unit(benchmark::kMillisecond);

} // namespace
