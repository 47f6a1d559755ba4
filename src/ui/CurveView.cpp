/*
 * Keeps a coefficient curve, its table and its graph in step. Table edits and graph clicks both
 * pass through FromGrid, which sets the curve's values; the curve's change callback then draws the
 * graph and, unless the table is being applied, refills the table.
 */
#include "ui/CurveView.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "proc/kernels/MorphCoeffs.h"
#include "signals/PlotBlock.h"
#include "toolkit/Grids.h"
#include "toolkit/Image.h"

#include <algorithm>
#include <vector>

namespace {

std::string TwoDecimals(double value)
{
    return FloatToStrF(value, ffFixed, 4, 2);
}

// Pixel p of a control extent mapped onto a bitmap extent, inside it.
int ToBitmapPixel(int p, int controlExtent, int bitmapExtent)
{
    // Widened before multiplying so that large extents do not overflow: pixel 150 of 300 on a
    // bitmap of 600 becomes 300.
    if (controlExtent > 0 && bitmapExtent > 0 && controlExtent != bitmapExtent)
        p = static_cast<int>(static_cast<long long>(p) * bitmapExtent / controlExtent);
    return std::clamp(p, 0, std::max(bitmapExtent - 1, 0));
}

} // namespace

TCurveView::TCurveView(MorphCoeffs& curve, TImage& image, TStringGrid& grid)
    : m_curve(curve), m_image(image), m_grid(grid)
{
    ToGrid();
    m_grid.SetCell(0, 0, "Offset");
    m_grid.SetCell(1, 0, "Coeff");
    Draw();
    m_curve.SetOnChange([this] { CurveChanged(); });
}

TCurveView::~TCurveView()
{
    // The callback captures this view and the curve outlives it, so it must be removed here.
    m_curve.SetOnChange(nullptr);
}

void TCurveView::ToGrid()
{
    const int points = m_curve.Points();
    m_grid.SetRowCount(points + 1);
    for (int k = 0; k < points; ++k) {
        m_grid.SetCell(0, k + 1, TwoDecimals(m_curve.OffsetOf(k)));
        m_grid.SetCell(1, k + 1, TwoDecimals(m_curve[k]));
    }
}

void TCurveView::FromGrid()
{
    const int points = m_curve.Points();
    std::vector<double> values(points);
    bool replaced = false;
    for (int k = 0; k < points; ++k) {
        double value;
        try {
            value = ReadFloat(m_grid.Cells(1, k + 1));
        } catch (const Exception&) {
            value = 0.5;
            replaced = true;
        }
        // Written as a negation so that NaN, which fails every comparison, becomes 0 as well.
        if (!(value >= 0.0)) {
            value = 0.0;
            replaced = true;
        } else if (value > 1.0) {
            value = 1.0;
            replaced = true;
        }
        values[k] = value;
    }
    // Without the flag CurveChanged would refill the table, and a typed 0.123 would turn into
    // 0.12.
    m_applying = true;
    m_curve.SetValues(values);
    m_applying = false;
    if (replaced)
        ToGrid();
}

void TCurveView::SetFromMouse(int x, int y)
{
    const TBitmap& bitmap = m_image.Picture();
    const int W = bitmap.Empty() ? m_image.Width() : bitmap.Width();
    const int H = bitmap.Empty() ? m_image.Height() : bitmap.Height();
    x = ToBitmapPixel(x, m_image.Width(), W);
    y = ToBitmapPixel(y, m_image.Height(), H);
    const int points = m_curve.Points();
    const float s = static_cast<float>(static_cast<double>(W) / points);
    // The bitmap is split into equal columns, one a point: 200 pixels and 8 points give 25 each,
    // so x = 60 falls in column 2.
    const int c = s > 0.0f ? std::clamp(static_cast<int>(x / s), 0, points - 1) : 0;
    // The top row is 1 and the bottom row 0: with H = 101, y = 25 gives 0.75.
    const double value = H > 1 ? 1.0 - static_cast<double>(y) / (H - 1) : 1.0;
    // The height goes in through its cell, so it is rounded to two decimals, and edits waiting in
    // other cells are applied with it.
    m_grid.SetCell(1, c + 1, TwoDecimals(value));
    FromGrid();
}

void TCurveView::Draw()
{
    PlotBlock(m_curve, &m_image, 0.0, 1.0, 0, 0);
}

void TCurveView::CurveChanged()
{
    if (!m_applying)
        ToGrid();
    Draw();
}
