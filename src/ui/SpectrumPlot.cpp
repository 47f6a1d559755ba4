/*
 * Draws the writing on a spectrum plot: the scales, the cursor line and the marks at single
 * points. The plot's band lies between two margins of equal height; frequencies go below it, level
 * values inside it. The functions share one canvas and set the pen, brush and font they need, so
 * their order of calls matters where a setting is left behind, such as the white brush after
 * DrawCursorLine.
 */
#include "ui/SpectrumPlot.h"

#include "core/Numbers.h"
#include "toolkit/Axis.h"
#include "toolkit/Canvas.h"

#include <algorithm>

namespace {

constexpr int kLabelSpacing = 80;

std::string FrequencyLabel(double hz)
{
    return hz >= 1000 ? FloatToStr(hz / 1000) + " kHz" : FloatToStr(hz) + " Hz";
}

int BandBottom(const TSpectrumPlotArea& area)
{
    return area.Height - area.Margin;
}

void DrawFrequencyTicks(TCanvas& canvas, const TSpectrumPlotArea& area)
{
    // The negated test also stops a NaN, and no step is asked for without a range or a width.
    if (!(area.RightHz > 0) || area.Width <= 0)
        return;
    const double step = AxisStep(area.RightHz, area.Width, kLabelSpacing);
    // The lowest level's label stands at the left of the lower margin.
    const int freeFrom = 5 + canvas.TextWidth(FloatToStr(area.TopDb - area.RangeDb) + " dB") + 8;
    const int bottom = BandBottom(area);
    // Runs from 1 to below RightHz, so neither edge gets a tick. Multiplying instead of adding up
    // steps keeps rounding errors from growing.
    for (int i = 1; i * step < area.RightHz; ++i) {
        const double hz = i * step;
        // Rounded to the nearest pixel: 4000 of 22050 Hz on 600 pixels is 108.84, so 109.
        const int x = static_cast<int>(hz / area.RightHz * area.Width + 0.5);
        canvas.MoveTo(x, bottom);
        canvas.LineTo(x, bottom + 3);
        const std::string label = FrequencyLabel(hz);
        const int left = x - canvas.TextWidth(label) / 2;
        // The tick stays even when its label is left out for running into the level label or the
        // right edge.
        if (left >= freeFrom && left + canvas.TextWidth(label) <= area.Width - 2)
            canvas.TextOut(left, bottom + 3, label);
    }
}

void DrawLevelValues(TCanvas& canvas, const TSpectrumPlotArea& area)
{
    // A range below 20 dB gives a count of at most 1 and draws no values, so the division in the
    // loop never meets 0.
    const int count = area.RangeDb / 10;
    const int band = area.Height - 2 * area.Margin;
    for (int i = 1; i < count; ++i) {
        // At height 240, margin 20 and a range of 100 dB the band is 200, and the third value, 30
        // dB below the top, stands at 80.
        const int y = area.Margin + static_cast<int>(static_cast<double>(band) / count * i);
        canvas.TextOut(3, y + 1, FloatToStr(area.TopDb - 10.0 * i));
    }
}

} // namespace

int PlotMargin(const TCanvas& canvas)
{
    // The 4 extra pixels leave room for the 3 pixel tick above the frequency labels.
    return canvas.TextHeight("0") + 4;
}

void DrawSpectrumScales(TCanvas& canvas, const TSpectrumPlotArea& area)
{
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clBlack;
    DrawFrequencyTicks(canvas, area);
    canvas.Font.Color = clGray;
    DrawLevelValues(canvas, area);
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = bsSolid;
}

void DrawCursorLine(TCanvas& canvas, const TSpectrumPlotArea& area, int x, const std::string& text)
{
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = psDot;
    canvas.MoveTo(x, area.Margin);
    canvas.LineTo(x, BandBottom(area));
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = clBlack;
    const int width = canvas.TextWidth(text);
    // The text moves to the left of the line when it would pass the right edge: at x = 550, 60
    // wide in an area of 600, it starts at 486.
    const int left = x + 4 + width <= area.Width ? x + 4 : x - 4 - width;
    canvas.Brush.Color = clWhite;
    canvas.Font.Color = clRed;
    canvas.TextOut(left, area.Margin + 2, text);
    canvas.Font.Color = clBlack;
}

void DrawMark(TCanvas& canvas, int px, int py, int y, bool toTheRight, const std::string& upper,
              const std::string& lower)
{
    canvas.Pen.Color = clBlack;
    canvas.Pen.Style = psSolid;
    // The stem begins 5 pixels from the point, on the side where y lies, and so leaves the point
    // itself uncovered.
    canvas.MoveTo(px, y < py ? py - 5 : py + 5);
    canvas.LineTo(px, y);
    // The wider text sets the length of the line between the two.
    const int width = std::max(canvas.TextWidth(upper), canvas.TextWidth(lower));
    const int textHeight = PlotMargin(canvas);
    canvas.Brush.Style = bsClear;
    if (toTheRight) {
        canvas.LineTo(px + width + 2, y);
        canvas.TextOut(px + 2, y - textHeight, upper);
        canvas.TextOut(px + 2, y + 2, lower);
    } else {
        // Continues from the end of the stem, so nothing may move the pen in between. On this side
        // each text is set back by its own width, and both end 2 pixels before the stem.
        canvas.LineTo(px - width - 2, y);
        canvas.TextOut(px - 2 - canvas.TextWidth(upper), y - textHeight, upper);
        canvas.TextOut(px - 2 - canvas.TextWidth(lower), y + 2, lower);
    }
    canvas.Brush.Style = bsSolid;
}
