#include "ui/Profiles.h"

#include "core/Block.h"
#include "toolkit/Canvas.h"
#include "toolkit/Image.h"
#include "ui/ClearImage.h"

#include <algorithm>

namespace {

// One profile's geometry: positions along the values' axis and levels across it.
struct TProfileAxes {
    int length; // pixels along the values
    int depth; // pixels across, from intensity 0 to 1
    bool rotated;

    // Point at position a along and intensity v.
    TPoint At(int a, double v) const
    {
        const int level = static_cast<int>((1.0 - v) * depth);
        return rotated ? Point(level, length - a) : Point(a, level);
    }
    // The bar's foot, on the edge of intensity 0.
    TPoint Foot(int a) const { return rotated ? Point(depth, length - a) : Point(a, depth); }
    // The position of pixel k counted from the edge where value 0 lies.
    int PixelAt(int k) const { return rotated ? k + 1 : k; }
};

void Bar(TCanvas& canvas, TPoint foot, TPoint top)
{
    canvas.MoveTo(foot.x, foot.y);
    canvas.LineTo(top.x, top.y);
}

// Every value a point, joined to the one before, with a bar from the edge.
void DrawPoints(TCanvas& canvas, const TProfileAxes& axes, const double* v, int n, float s)
{
    TPoint previous{};
    for (int i = 0; i < n; ++i) {
        const int a = n == 1 ? axes.length / 2 : static_cast<int>(i * s);
        const TPoint p = axes.At(a, v[i]);
        if (i > 0) {
            canvas.MoveTo(previous.x, previous.y);
            canvas.LineTo(p.x, p.y);
        }
        Bar(canvas, axes.Foot(a), p);
        if (s > 3)
            canvas.Ellipse(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
        previous = p;
    }
}

// More values than pixels: each pixel shows the largest of its share.
void DrawMaxima(TCanvas& canvas, const TProfileAxes& axes, const Block& block, float s)
{
    const int n = block.GetSize();
    int first = 0;
    for (int k = 0; k < axes.length && first < n; ++k) {
        const int last = k + 1 == axes.length ? n - 1 : std::min(static_cast<int>((k + 1) / s) - 1, n - 1);
        if (last < first)
            continue;
        const double top = block.MinMax(first, last).dMax;
        const int a = axes.PixelAt(k);
        Bar(canvas, axes.Foot(a), axes.At(a, top));
        first = last + 1;
    }
}

void DrawProfile(const Block& block, TImage& image, bool rotated)
{
    const int n = block.GetSize();
    if (n == 0 || image.Width() <= 0 || image.Height() <= 0)
        return;
    TCanvas& canvas = ClearImage(image);
    canvas.Pen.Color = clBlue;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsClear;
    const TProfileAxes axes{rotated ? image.Height() : image.Width(), rotated ? image.Width() : image.Height(),
                            rotated};
    // One value is one bar in the middle; there is no spacing to divide.
    const float s = n == 1 ? static_cast<float>(axes.length) : static_cast<float>(axes.length) / (n - 1);
    if (s > 1)
        DrawPoints(canvas, axes, block.Data(), n, s);
    else
        DrawMaxima(canvas, axes, block, s);
    canvas.Brush.Style = bsSolid;
}

} // namespace

void DrawRowProfile(const Block& block, TImage& image)
{
    DrawProfile(block, image, false);
}

void DrawColumnProfile(const Block& block, TImage& image)
{
    DrawProfile(block, image, true);
}

void ClearProfile(TImage& image)
{
    if (image.Width() > 0 && image.Height() > 0)
        ClearImage(image);
}
