/*
 * Draws one or more blocks as curves into an image's bitmap, with PlotBlock as the one-curve case
 * of PlotBlocks. PlotBlocks clears the canvas, paints the band between the two label margins and
 * its grid, then settles the value range. PlotArea carries that range to the curve helpers, which
 * pick vertical strokes for dense data or a polyline for sparse data. The margins are painted
 * last, over whatever the curves left there.
 */
#include "signals/PlotBlock.h"

#include "core/Block.h"
#include "core/Numbers.h"
#include "toolkit/Canvas.h"
#include "toolkit/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A coordinate that an int holds, whatever the scale made of it.
int ToPixel(double v)
{
    constexpr double kLimit = 1e6;
    // The negated test also catches a not-a-number, which gives -1000000 instead of an undefined
    // conversion to int.
    if (!(v > -kLimit))
        return static_cast<int>(-kLimit);
    if (!(v < kLimit))
        return static_cast<int>(kLimit);
    return static_cast<int>(v);
}

void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

struct PlotArea {
    int width;
    int height;
    int margin;
    double yMax;
    double ky;
    // Larger values lie higher: with margin 17, yMax 1 and ky 50, value 1 gives row 17 and value 0
    // gives row 67.
    int Y(double value) const { return margin + ToPixel((yMax - value) * ky); }
};

void DrawGrid(TCanvas& canvas, const PlotArea& area, int vGridCount, int hGridCount)
{
    canvas.Pen.Style = psDot;
    canvas.Pen.Color = clGray;
    const int band = area.height - 2 * area.margin;
    for (int i = 1; i < hGridCount; ++i) {
        const int y = area.margin + static_cast<int>(static_cast<double>(band) / hGridCount * i);
        DrawLine(canvas, 0, y, area.width, y);
    }
    for (int i = 1; i < vGridCount; ++i) {
        const int x = static_cast<int>(static_cast<double>(area.width) / vGridCount * i);
        DrawLine(canvas, x, area.margin, x, area.height - area.margin);
    }
    canvas.Pen.Style = psSolid;
}

// Each pixel column: a vertical line from the largest to the smallest element of its share.
void DrawMinMaxCurve(TCanvas& canvas, const PlotArea& area, const double* values, int kf, float dx)
{
    int start = 0;
    for (int x = 0; x < area.width; ++x) {
        // The last element of this column's share. With kf 999 and 100 columns, dx is about
        // 0.1001, so column 0 takes elements 0 to 10 and column 1 takes 11 to 20.
        const int end = std::min(static_cast<int>((x + 1) / dx + 0.5f), kf);
        // When start has passed end, the column reuses element end, so the range is never empty
        // and lo and hi can be dereferenced.
        const int first = std::min(start, end);
        const auto [lo, hi] = std::minmax_element(values + first, values + end + 1);
        const int y1 = area.Y(*hi);
        int y2 = area.Y(*lo);
        if (y2 == y1)
            ++y2;
        DrawLine(canvas, x, y1, x, y2);
        start = end + 1;
    }
}

void DrawPolyline(TCanvas& canvas, const PlotArea& area, const double* values, int kf, float dx)
{
    for (int i = 0; i <= kf; ++i) {
        const int x = ToPixel(i * dx);
        const int y = area.Y(values[i]);
        if (i == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
        // Points get a small circle only when they stand more than 3 pixels apart.
        if (dx > 3)
            canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    }
}

} // namespace

void PlotBlock(const Block& block, TImage* image, double yMin, double yMax, int vGridCount, int hGridCount)
{
    PlotBlocks({{&block, clBlack}}, image, yMin, yMax, vGridCount, hGridCount);
}

void PlotBlocks(const std::vector<TPlotCurve>& curves, TImage* image, double yMin, double yMax, int vGridCount,
                int hGridCount)
{
    TL_ASSERT(!curves.empty());
    const Block& block = *curves.front().Values;
    TL_ASSERT(block.m_iSize);
    const int kd = 0;
    // A power block is drawn from its first half only: size 1024 gives elements 0 to 511.
    const int kf = block.m_eDomain == dmPower ? block.m_iSize / 2 - 1 : block.m_iSize - 1;
    // At least two elements are needed, as dx divides by kf - kd.
    TL_ASSERT(kd < kf);

    const int width = image->Width();
    const int height = image->Height();
    if (image->Picture().Width() != width || image->Picture().Height() != height)
        image->Picture().SetSize(width, height);
    TCanvas& canvas = *image->Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.FillRect(Rect(0, 0, width, height));
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    const int margin = canvas.TextHeight("0") + 4;
    const TRect band = Rect(0, margin, width, height - margin);

    canvas.Brush.Color = clSilver;
    if (vGridCount > 0 || hGridCount > 0) {
        canvas.FrameRect(band);
        canvas.Brush.Color = clWhite;
    } else {
        canvas.FillRect(band);
    }

    const bool automatic = yMin == yMax;
    if (automatic) {
        const BlockExtremes extremes = block.MinMax(kd, kf);
        yMin = extremes.dMin;
        yMax = extremes.dMax;
    }
    PlotArea area{width, height, margin, yMax, 0.0};
    DrawGrid(canvas, area, vGridCount, hGridCount);

    // Data that are all equal leave no range to divide by, so an automatic plot of them shows the
    // grid without a curve.
    if (yMax != yMin) {
        const float dx = static_cast<float>(width) / static_cast<float>(kf - kd);
        area.ky = (height - 2 * margin) / (yMax - yMin);
        if (yMin < 0 && yMax > 0) {
            // Data from -1 to 3 get the range -3 to 3, which puts the zero line in the middle. The
            // area holds its own yMax and ky, so both are set again.
            if (automatic) {
                yMax = std::max(std::fabs(yMin), std::fabs(yMax));
                yMin = -yMax;
                area.yMax = yMax;
                area.ky = (height - 2 * margin) / (yMax - yMin);
            }
            canvas.Pen.Color = clGray;
            const int y = margin + ToPixel(yMax * area.ky);
            DrawLine(canvas, 0, y, width, y);
        }
        for (const TPlotCurve& curve : curves) {
            TL_ASSERT(curve.Values->m_iSize == block.m_iSize);
            canvas.Pen.Color = curve.Color;
            if (kf - kd + 1 >= width)
                DrawMinMaxCurve(canvas, area, curve.Values->Data(), kf, dx);
            else
                DrawPolyline(canvas, area, curve.Values->Data(), kf, dx);
        }
    }

    // Values outside a given range run into the margins; painting these after the curves cuts the
    // overshoot off and leaves clear ground for the labels.
    canvas.Brush.Color = clWhite;
    canvas.FillRect(Rect(0, 0, width, margin));
    canvas.FillRect(Rect(0, height - margin, width, height));
    if (!automatic) {
        // The length is bounded because a label filling the whole array has no terminating zero.
        const std::string label(block.m_szYLabel, strnlen(block.m_szYLabel, sizeof block.m_szYLabel));
        canvas.TextOut(5, 2, FloatToStr(yMax) + label);
        canvas.TextOut(5, height - margin + 2, FloatToStr(yMin) + label);
    }
}
