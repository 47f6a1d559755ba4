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

struct TAxisTick {
    int Pixel; // the tick's column (akAcross) or row (akUp) on the canvas
    std::string Label; // empty where a number would touch its neighbour or the unit
    TPoint LabelAt; // top left of the label
};

// The smallest step of 1, 2 or 5 times a power of ten at which ticks over
// span lie at least gap pixels apart when span covers length pixels; 0 when
// span or length is not positive.
double AxisStep(double span, int length, int gap);

// The ticks of 0 .. span over rect, numbered in the canvas's font.
std::vector<TAxisTick> AxisTicks(const TCanvas& canvas, const TRect& rect, TAxisKind kind, double span,
                                 const std::string& unit);

// Fills rect with the button face, then draws the ticks, their numbers and
// the unit in black; only the fill when span is not positive.
void DrawAxis(TCanvas& canvas, const TRect& rect, TAxisKind kind, double span, const std::string& unit);
