#include "toolkit/ZoomSpan.h"

#include <cmath>

namespace {

constexpr double kNotchZoom = 1.25;
// Rounding of a zoomed mapping must not move a unit's edge below it: far
// less than a pixel's share of any unit, far more than the rounding.
constexpr double kEdge = 1e-9;

} // namespace

void TZoomSpan::ZoomAt(double factor, double at, double least)
{
    if (!(factor > 0))
        return;
    const double length = std::clamp(Length / factor, std::min(least, 1.0), 1.0);
    const double fixed = WholeAt(std::clamp(at, 0.0, 1.0));
    Start = std::clamp(fixed - at * length, 0.0, 1.0 - length);
    Length = length;
    if (Length >= 1.0)
        *this = {};
}

void TZoomSpan::Pan(double by)
{
    Start = std::clamp(Start + by * Length, 0.0, 1.0 - Length);
}

int TZoomSpan::UnitAt(long long pixel, int pixels, int units) const
{
    if (pixels <= 0 || units <= 0)
        return 0;
    // At the whole this is pixel * units / pixels exactly.
    const double unit = std::floor(Start * units + static_cast<double>(pixel) * (Length * units) / pixels + kEdge);
    return static_cast<int>(std::clamp(unit, 0.0, static_cast<double>(units - 1)));
}

double WheelZoomFactor(int delta)
{
    return std::pow(kNotchZoom, delta / 120.0);
}

double LeastPart(int pixels, long units, int most)
{
    return units > 0 ? static_cast<double>(pixels) / (static_cast<double>(most) * units) : 1.0;
}

void ZoomPartAt(TViewPart& part, double factor, int x, int y, int w, int h, long wide, long high, int most)
{
    if (w <= 0 || h <= 0)
        return;
    // The edge of the pixel under the mouse that names its unit stays.
    part.Across.ZoomAt(factor, static_cast<double>(x) / w, LeastPart(w, wide, most));
    if (high > 0)
        part.Up.ZoomAt(factor, static_cast<double>(h - 1 - y) / h, LeastPart(h, high, most));
}

TViewPart Dragged(const TViewPart& from, int dx, int dy, int w, int h, bool acrossOnly)
{
    TViewPart part = from;
    if (w > 0)
        part.Across.Pan(-static_cast<double>(dx) / w);
    if (h > 0 && !acrossOnly)
        part.Up.Pan(static_cast<double>(dy) / h);
    return part;
}
