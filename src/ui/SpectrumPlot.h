#pragma once
// What the spectrum view draws over the curve plot: the frequency and level
// scales, the cursor line and the marks.
#include <string>

class TCanvas;

// The plot's geometry: its size, the margins above and below the band of the
// curve, the level at the band's top and its range, and the frequency at the
// right edge.
struct TSpectrumPlotArea {
    int Width;
    int Height;
    int Margin;
    double TopDb;
    int RangeDb;
    double RightHz;
};

// The margin of a curve plot on canvas: the text height of "0" plus 4.
int PlotMargin(const TCanvas& canvas);
// Frequency ticks with their values in Hz or kHz under the band, and the
// level of every 10 dB grid line at its left end.
void DrawSpectrumScales(TCanvas& canvas, const TSpectrumPlotArea& area);
// A dotted line at x across the band with text beside it at the top.
void DrawCursorLine(TCanvas& canvas, const TSpectrumPlotArea& area, int x, const std::string& text);
// A mark: a line from the point (px, py) toward y, ending in a short line
// to the right (or left) over and under which the two texts stand.
void DrawMark(TCanvas& canvas, int px, int py, int y, bool toTheRight, const std::string& upper,
              const std::string& lower);
