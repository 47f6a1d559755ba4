/*
 * Works out where an axis has its ticks and numbers, and draws them. AxisTicks starts from the
 * finest step AxisStep allows, lets Multiples lay out the ticks and Room measure their numbers,
 * and widens the step until the numbers fit; PlaceLabels then positions the labels and blanks
 * those that still collide. DrawAxis paints the result and leaves its pen, brush and font colour
 * set on the canvas.
 */
#include "toolkit/Axis.h"

#include "core/Numbers.h"
#include "toolkit/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTick = 4; // tick length
constexpr int kSpace = 3; // between a label and its neighbour
constexpr double kEps = 1e-9;

// Goes from 1 to 2 to 5 to 10 within a decade: 0.2 has base 0.1 and mantissa 2, giving 0.5. The
// limits lie between the round mantissas, so a rounding error in step does not change the choice.
double NextStep(double step)
{
    const double base = std::pow(10.0, std::floor(std::log10(step) + kEps));
    const double mantissa = step / base;
    return (mantissa < 1.5 ? 2.0 : mantissa < 3.5 ? 5.0 : 10.0) * base;
}

// Just enough decimals to write the step: 0.5 needs 1 and 0.05 needs 2. Without kEps, a logarithm
// a hair over a whole number would add a needless digit.
int DecimalsOf(double step)
{
    return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - kEps));
}

int LengthOf(const TRect& rect, TAxisKind kind)
{
    return kind == akAcross ? rect.Width() : rect.Height();
}

// Every multiple of step within span, pixel and number.
std::vector<TAxisTick> Multiples(const TRect& rect, TAxisKind kind, TAxisSpan span, double step)
{
    std::vector<TAxisTick> ticks;
    const int length = LengthOf(rect, kind);
    const int decimals = DecimalsOf(step);
    const double slack = span.Width() * kEps;
    // Counting in whole multiples keeps rounding errors from adding up; the slack keeps a multiple
    // that falls on either end.
    for (long i = static_cast<long>(std::ceil((span.From - slack) / step)); i * step <= span.To + slack; ++i) {
        const double value = i * step;
        const double at = std::max((value - span.From) / span.Width(), 0.0);
        // The value at To would land one pixel past the end, so it is pulled back: over 100
        // pixels, 0 to 10 in steps of 5 gives offsets 0, 50 and 99.
        const int offset = std::min(static_cast<int>(std::lround(at * length)), length - 1);
        const int pixel = kind == akAcross ? rect.Left + offset : rect.Bottom - 1 - offset;
        ticks.push_back(TAxisTick{pixel, FloatToStrF(value, ffFixed, 15, decimals), {}});
    }
    return ticks;
}

// The room a number needs between two ticks.
int Room(const TCanvas& canvas, const std::vector<TAxisTick>& ticks, TAxisKind kind)
{
    if (kind == akUp)
        return canvas.TextHeight("0") + 1;
    int widest = 0;
    for (const TAxisTick& tick : ticks)
        widest = std::max(widest, canvas.TextWidth(tick.Label));
    return widest + kSpace;
}

// Places the labels from 0 on; a label that would touch the one placed before
// it or the unit loses its number.
void PlaceLabels(const TCanvas& canvas, const TRect& rect, TAxisKind kind, const std::string& unit,
                 std::vector<TAxisTick>& ticks)
{
    const int h = canvas.TextHeight("0");
    if (kind == akAcross) {
        const int limit = rect.Right - canvas.TextWidth(unit) - 2 - kSpace;
        int free = rect.Left;
        for (TAxisTick& tick : ticks) {
            const int w = canvas.TextWidth(tick.Label);
            const int left = std::max(tick.Pixel - w / 2, rect.Left);
            // A dropped label leaves free alone, so the next is measured against the last one
            // placed. Its tick stays.
            if (left < free || left + w > limit) {
                tick.Label.clear();
                continue;
            }
            tick.LabelAt = Point(left, rect.Top + kTick + 1);
            free = left + w + kSpace;
        }
        return;
    }
    // The unit takes the top line, as DrawAxis draws it there; numbers stay below it.
    const int limit = rect.Top + h;
    int free = rect.Bottom;
    for (TAxisTick& tick : ticks) {
        const int top = std::min(tick.Pixel - h / 2, rect.Bottom - h);
        const int left = rect.Right - kTick - 2 - canvas.TextWidth(tick.Label);
        if (top + h > free || top < limit || left < rect.Left) {
            tick.Label.clear();
            continue;
        }
        tick.LabelAt = Point(left, top);
        free = top;
    }
}

} // namespace

// least is the value that gap pixels cover. For span 10, length 200 and gap 30 it is 1.5, so the
// step climbs from 1 to 2. The negated test also turns away a NaN span.
double AxisStep(double span, int length, int gap)
{
    if (!(span > 0) || length <= 0)
        return 0.0;
    const double least = span * std::max(gap, 1) / length;
    double step = std::pow(10.0, std::floor(std::log10(least)));
    while (step < least * (1 - kEps))
        step = NextStep(step);
    return step;
}

std::vector<TAxisTick> AxisTicks(const TCanvas& canvas, const TRect& rect, TAxisKind kind, TAxisSpan span,
                                 const std::string& unit)
{
    const int length = LengthOf(rect, kind);
    // One pixel apart is the closest start. If its numbers need 30 pixels on a 200 pixel axis of
    // span 10, the step goes from 0.05 to 2, which is 40 pixels.
    double step = AxisStep(span.Width(), length, 1);
    if (step <= 0)
        return {};
    std::vector<TAxisTick> ticks = Multiples(rect, kind, span, step);
    // Wider steps until the numbers fit between the ticks; fewer decimals never widen them.
    for (int room = Room(canvas, ticks, kind); step / span.Width() * length < room; room = Room(canvas, ticks, kind)) {
        step = AxisStep(span.Width(), length, room);
        ticks = Multiples(rect, kind, span, step);
    }
    PlaceLabels(canvas, rect, kind, unit, ticks);
    return ticks;
}

void DrawAxis(TCanvas& canvas, const TRect& rect, TAxisKind kind, TAxisSpan span, const std::string& unit)
{
    canvas.Brush.Color = clBtnFace;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(rect);
    if (!(span.Width() > 0) || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = bsClear;
    if (kind == akAcross) {
        canvas.MoveTo(rect.Left, rect.Top);
        canvas.LineTo(rect.Right, rect.Top);
        // PlaceLabels derives its right limit from this same position, so the two must change
        // together.
        canvas.TextOut(rect.Right - canvas.TextWidth(unit) - 2, rect.Top + kTick + 1, unit);
    } else {
        canvas.MoveTo(rect.Right - 1, rect.Top);
        canvas.LineTo(rect.Right - 1, rect.Bottom);
        canvas.TextOut(rect.Right - kTick - 2 - canvas.TextWidth(unit), rect.Top, unit);
    }
    for (const TAxisTick& tick : AxisTicks(canvas, rect, kind, span, unit)) {
        if (kind == akAcross) {
            canvas.MoveTo(tick.Pixel, rect.Top);
            canvas.LineTo(tick.Pixel, rect.Top + kTick);
        } else {
            canvas.MoveTo(rect.Right - 1, tick.Pixel);
            canvas.LineTo(rect.Right - 1 - kTick, tick.Pixel);
        }
        if (!tick.Label.empty())
            canvas.TextOut(tick.LabelAt.x, tick.LabelAt.y, tick.Label);
    }
}
