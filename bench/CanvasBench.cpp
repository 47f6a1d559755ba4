// Drawing and reading pixels of a bitmap, beside Qt's own painter and raw
// QImage rows doing the same work.
#include "toolkit/Bitmap.h"
#include "toolkit/Canvas.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int Width = 1024;
constexpr int Height = 512;
// 100000 points over 1024 columns put about 98 on each column, so the line runs mostly up and down
// in short steps.
constexpr int Points = 100000;

// The wave stays inside the bitmap. x is i * 1024 / 100000, from 0 to 1023, and the largest
// product, 102398976, fits an int. y is 256 plus or minus at most 255, so it lies between 1 and
// 511.
std::vector<QPoint> Wave()
{
    std::vector<QPoint> points(Points);
    for (int i = 0; i < Points; ++i)
        points[i] = QPoint(i * Width / Points, static_cast<int>(Height / 2 + (Height / 2 - 1) * std::sin(0.01 * i)));
    return points;
}

// A polyline of a long sound's preview through LineTo.
void BM_CanvasLineTo(benchmark::State& state)
{
    TBitmap bmp(Width, Height);
    TCanvas& canvas = *bmp.Canvas();
    const std::vector<QPoint> points = Wave();
    for (auto _ : state) {
        // Puts the pen back at the start; otherwise each new iteration would first draw a line
        // from the last point of the one before.
        canvas.MoveTo(points[0].x(), points[0].y());
        for (const QPoint& p : points)
            canvas.LineTo(p.x(), p.y());
        benchmark::DoNotOptimize(bmp.ScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_CanvasLineTo)->Unit(benchmark::kMillisecond);

void BM_QPainterPolyline(benchmark::State& state)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::vector<QPoint> points = Wave();
    QPolygon polygon(static_cast<int>(points.size()));
    // The points are converted before the loop, so that only the drawing is timed.
    for (int i = 0; i < Points; ++i)
        polygon[i] = points[static_cast<std::size_t>(i)];
    for (auto _ : state) {
        // The painter is made and ended inside the loop, so its setup counts in the time. It must
        // end before the pixels are read.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawPolyline(polygon);
        painter.end();
        benchmark::DoNotOptimize(image.constScanLine(0));
    }
    state.SetItemsProcessed(state.iterations() * Points);
}
BENCHMARK(BM_QPainterPolyline)->Unit(benchmark::kMillisecond);

// Reading every pixel's colour through the canvas, through scan lines, and raw.
void BM_CanvasPixels(benchmark::State& state)
{
    TBitmap bmp(Width, Height);
    TCanvas& canvas = *bmp.Canvas();
    for (auto _ : state) {
        // 64 bits because 524288 pixels are added: an average value of 4096 already reaches 2^31.
        std::int64_t sum = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                sum += canvas.Pixels(x, y);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_CanvasPixels)->Unit(benchmark::kMillisecond);

void BM_BitmapScanLine(benchmark::State& state)
{
    // A const bitmap, so the rows come from the const form of ScanLine.
    const TBitmap bmp(Width, Height);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int y = 0; y < Height; ++y) {
            const std::uint32_t* row = bmp.ScanLine(y);
            for (int x = 0; x < Width; ++x)
                sum += PixelToColor(row[x]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_BitmapScanLine)->Unit(benchmark::kMillisecond);

void BM_QImageRows(benchmark::State& state)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // A QImage made from a size alone has uninitialised pixels, so it is filled before it is read.
    image.fill(Qt::white);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (int y = 0; y < Height; ++y) {
            // Format_RGB32 holds each pixel in 32 bits, which lets a row be read as std::uint32_t.
            // constScanLine does not detach the image's data, as scanLine could.
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < Width; ++x)
                sum += PixelToColor(row[x]);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Width * Height);
}
BENCHMARK(BM_QImageRows)->Unit(benchmark::kMillisecond);

} // namespace
