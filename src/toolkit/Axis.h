#pragma once
// A scale beside a preview: ticks at every multiple of a step of 1, 2 or 5
// times a power of ten, numbered where the numbers do not touch, and the unit
// once at the far end.
#include "toolkit/Geometry.h"

#include <string>
#include <vector>

class TCanvas;

enum TAxisKind {
    akAcross, // along the top edge of the rectangle, 0 at its left
    akUp, // along the right edge of the rectangle, 0 at its bottom
};

// The values an axis covers, From at its start (left or bottom) to To.
struct TAxisSpan {
    double From = 0.0;
    double To = 0.0;
    TAxisSpan(double to) : To(to) {}
    TAxisSpan(double from, double to) : From(from), To(to) {}
    double Width() const { return To - From; }
};

struct TAxisTick {
    int Pixel; // the tick's column (akAcross) or row (akUp) on the canvas
    std::string Label; // empty where a number would touch its neighbour or the unit
    TPoint LabelAt; // top left of the label
};

// The smallest step of 1, 2 or 5 times a power of ten at which ticks over
// span lie at least gap pixels apart when span covers length pixels; 0 when
// span or length is not positive.
double AxisStep(double span, int length, int gap);

// The ticks of span over rect, numbered in the canvas's font.
std::vector<TAxisTick> AxisTicks(const TCanvas& canvas, const TRect& rect, TAxisKind kind, TAxisSpan span,
                                 const std::string& unit);

// Fills rect with the button face, then draws the ticks, their numbers and
// the unit in black; only the fill when span's width is not positive.
void DrawAxis(TCanvas& canvas, const TRect& rect, TAxisKind kind, TAxisSpan span, const std::string& unit);
