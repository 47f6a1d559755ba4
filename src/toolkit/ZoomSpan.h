#pragma once
// The part of a picture or a sound that a view shows, as fractions of the
// whole along each direction, and the mapping between the view's pixels and
// the content's units (pixels, frames) that drawing and reading share.
#include <algorithm>

struct TZoomSpan {
    double Start = 0.0; // 0 <= Start, Start + Length <= 1
    double Length = 1.0; // 0 < Length <= 1

    bool Whole() const { return Start == 0.0 && Length == 1.0; }
    bool operator==(const TZoomSpan&) const = default;
    // The fraction of the whole at fraction at of the view.
    double WholeAt(double at) const { return Start + at * Length; }
    // The fraction of the view at fraction whole of the whole (outside 0 .. 1: off the view).
    double ViewAt(double whole) const { return (whole - Start) / Length; }
    // Zooms in by factor (out below 1) keeping the point at fraction at of the
    // view where it is, as far as the whole allows; Length stays within least .. 1.
    void ZoomAt(double factor, double at, double least);
    // Moves the view by of its own length (positive: towards the end), kept inside the whole.
    void Pan(double by);
    // The unit of units shown at pixel of pixels (clamped to the content).
    int UnitAt(long long pixel, int pixels, int units) const;
};

// Across from the left, Up from the bottom.
struct TViewPart {
    TZoomSpan Across;
    TZoomSpan Up;
    bool Whole() const { return Across.Whole() && Up.Whole(); }
    bool operator==(const TViewPart&) const = default;
};

// How far a wheel turn of delta (120 a notch) zooms in; below 1 out.
double WheelZoomFactor(int delta);
// How far a key or a menu zooms in (out: its inverse).
constexpr double kStepZoomFactor = 1.5;

// The least part of units a view of pixels shows when a unit grows to most pixels at most.
double LeastPart(int pixels, long units, int most);
// Part of units wide and high (high 0: zoomed across only) shown over w x h
// pixels, zoomed by factor; the unit under pixel (x, y) stays there.
void ZoomPartAt(TViewPart& part, double factor, int x, int y, int w, int h, long wide, long high, int most);
// from, moved with a drag of (dx, dy) pixels over w x h (across only when
// acrossOnly), so that the point pressed follows the mouse.
TViewPart Dragged(const TViewPart& from, int dx, int dy, int w, int h, bool acrossOnly);
