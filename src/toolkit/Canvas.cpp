/*
 * Draws on a bitmap's image in two ways: through a QPainter that stays open between calls, and by
 * writing pixels directly for thin lines, rectangles and fills. Painter() opens the painter when
 * needed, and the methods that write to the image directly call Flush() first to end it. Methods
 * that draw finish with Drawn(), which tells the bitmap. Pen, Brush and Font are read afresh at
 * each call, so changing them affects only later drawing.
 */
#include "toolkit/Canvas.h"
#include "toolkit/Bitmap.h"
#include "toolkit/StretchedImage.h"
#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
QColor ToQColor(TColor c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QFont ToQFont(const TFont& font)
{
    QFont f(QString::fromStdString(font.Name));
    // Points at 96 dpi, whatever the device.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 96.0 / 72.0))));
    f.setBold(font.Bold);
    return f;
}

// On/off run lengths of the dashed styles for one-pixel pens.
struct DashPattern {
    // Even entries are drawn and odd ones skipped, starting with runs[0]; only the first count
    // entries are used. psDashDot draws 9, skips 6, draws 3, skips 6 and repeats after 24 pixels.
    int runs[4];
    int count;
};

DashPattern PatternOf(TPenStyle style)
{
    switch (style) {
    case psDash:
        return {{18, 6, 0, 0}, 2};
    case psDot:
        return {{1, 1, 0, 0}, 2};
    case psDashDot:
        return {{9, 6, 3, 6}, 4};
    default:
        // A count of 1 means solid: LineTo then never moves on from the first run.
        return {{1, 0, 0, 0}, 1};
    }
}
} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : m_bitmap(bitmap) {}

TCanvas::~TCanvas() = default;

void TCanvas::Flush()
{
    m_painter.reset();
}

QPainter& TCanvas::Painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_bitmap.m_image);
        // The painter outlives a single call, so pen, brush and font set on it linger; each method
        // sets those it depends on.
        m_painter->setRenderHint(QPainter::Antialiasing, false);
    }
    return *m_painter;
}

void TCanvas::Drawn()
{
    m_bitmap.Changed();
}

QPen TCanvas::MakePen() const
{
    if (Pen.Style == psClear)
        return QPen(Qt::NoPen);
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(std::max(Pen.Width, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

TColor TCanvas::Pixels(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_bitmap.Width() || y >= m_bitmap.Height())
        return clNone;
    // m_bitmap refers to a non-const bitmap even in this const method; the cast makes the read go
    // through const access.
    return PixelToColor(static_cast<const TBitmap&>(m_bitmap).ScanLine(y)[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (x < 0 || y < 0 || x >= m_bitmap.Width() || y >= m_bitmap.Height())
        return;
    m_bitmap.ScanLine(y)[x] = ColorToPixel(color);
    Drawn();
}

TRect TCanvas::ClipRect() const
{
    return Rect(0, 0, m_bitmap.Width(), m_bitmap.Height());
}

void TCanvas::MoveTo(int x, int y)
{
    m_penPos = Point(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    // The pen moves even when nothing is drawn, so a following LineTo starts from the right place.
    TPoint from = m_penPos;
    m_penPos = Point(x, y);
    if (Pen.Style == psClear || m_bitmap.Empty())
        return;
    if (Pen.Width > 1) {
        QPainter& p = Painter();
        p.setPen(MakePen());
        p.drawLine(from.x, from.y, x, y);
        Drawn();
        return;
    }
    // Bresenham from the start point up to, not including, the end point.
    Flush();
    const std::uint32_t pixel = ColorToPixel(Pen.Color);
    const int w = m_bitmap.Width();
    const int h = m_bitmap.Height();
    const DashPattern pattern = PatternOf(Pen.Style);
    int run = 0;
    int left = pattern.runs[0];
    int dx = std::abs(x - from.x), sx = from.x < x ? 1 : -1;
    int dy = -std::abs(y - from.y), sy = from.y < y ? 1 : -1;
    // err weighs the two axes against each other; dy is kept negative. From (0,0) to (4,2), dx =
    // 4, dy = -2 and err starts at 2, and the loop draws (0,0), (1,1), (2,1) and (3,2).
    int err = dx + dy;
    int cx = from.x, cy = from.y;
    while (cx != x || cy != y) {
        // Points outside the image are skipped one by one, but still use up the dash pattern, so
        // clipping does not shift the dashes.
        if (run % 2 == 0 && cx >= 0 && cy >= 0 && cx < w && cy < h)
            m_bitmap.m_image.setPixel(cx, cy, pixel);
        if (pattern.count > 1 && --left == 0) {
            run = (run + 1) % pattern.count;
            left = pattern.runs[run];
        }
        // Both tests use the same e2, taken before err changes, so one step can move along both
        // axes.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    Drawn();
}

namespace {
// Fills [x1, x2) x [y1, y2), clipped to the image.
void FillPixels(QImage& image, int x1, int y1, int x2, int y2, std::uint32_t pixel)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image.width());
    y2 = std::min(y2, image.height());
    for (int y = y1; y < y2; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        // The max keeps the range empty when clipping or the caller leaves x2 below x1.
        std::fill(row + x1, row + std::max(x1, x2), pixel);
    }
}

// A frame of the given thickness just inside [x1, x2) x [y1, y2).
void FramePixels(QImage& image, int x1, int y1, int x2, int y2, int t, std::uint32_t pixel)
{
    // Too narrow or too low to have an inside: the frame covers the whole area.
    if (x2 - x1 <= 2 * t || y2 - y1 <= 2 * t) {
        FillPixels(image, x1, y1, x2, y2, pixel);
        return;
    }
    FillPixels(image, x1, y1, x2, y1 + t, pixel);
    FillPixels(image, x1, y2 - t, x2, y2, pixel);
    // The sides leave out the corners, which the top and bottom strips have already filled.
    FillPixels(image, x1, y1 + t, x1 + t, y2 - t, pixel);
    FillPixels(image, x2 - t, y1 + t, x2, y2 - t, pixel);
}

void Normalize(int& a, int& b)
{
    if (a > b)
        std::swap(a, b);
}
} // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Normalize(x1, x2);
    Normalize(y1, y2);
    if (m_bitmap.Empty())
        return;
    Flush();
    QImage& image = m_bitmap.m_image;
    if (Pen.Style == psClear) {
        // Without an outline the fill stops one pixel short on the right and bottom: 0, 0, 10, 10
        // fills 0 to 8. With a one-pixel pen the same call fills 1 to 8 and frames 0 and 9.
        if (Brush.Style == bsSolid)
            FillPixels(image, x1, y1, x2 - 1, y2 - 1, ColorToPixel(Brush.Color));
    } else {
        int t = std::max(Pen.Width, 1);
        if (Brush.Style == bsSolid)
            FillPixels(image, x1 + t, y1 + t, x2 - t, y2 - t, ColorToPixel(Brush.Color));
        FramePixels(image, x1, y1, x2, y2, t, ColorToPixel(Pen.Color));
    }
    Drawn();
}

void TCanvas::FillRect(const TRect& r)
{
    if (Brush.Style != bsSolid || m_bitmap.Empty())
        return;
    Flush();
    FillPixels(m_bitmap.m_image, r.Left, r.Top, r.Right, r.Bottom, ColorToPixel(Brush.Color));
    Drawn();
}

void TCanvas::FrameRect(const TRect& r)
{
    if (m_bitmap.Empty())
        return;
    Flush();
    FramePixels(m_bitmap.m_image, r.Left, r.Top, r.Right, r.Bottom, 1, ColorToPixel(Brush.Color));
    Drawn();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Normalize(x1, x2);
    Normalize(y1, y2);
    if (m_bitmap.Empty() || x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter& p = Painter();
    p.setPen(MakePen());
    p.setBrush(Brush.Style == bsSolid ? QBrush(ToQColor(Brush.Color)) : QBrush(Qt::NoBrush));
    // QPainter's one-pixel outline reaches one pixel beyond the given width and height. Taking 1
    // off keeps it inside the excluded right and bottom edges: for x from 0 to 10 the width passed
    // is 9 and columns 0 to 9 are covered.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    Drawn();
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    int width = TextWidth(text);
    // The pen ends up just after the text, even if the text is empty or the bitmap has no pixels.
    m_penPos = Point(x + width, y);
    if (m_bitmap.Empty() || text.empty())
        return;
    if (Brush.Style == bsSolid) {
        // The background is written directly, so the painter must end first; Painter() below opens
        // a new one for the glyphs.
        Flush();
        FillPixels(m_bitmap.m_image, x, y, x + width, y + TextHeight(text), ColorToPixel(Brush.Color));
    }
    QPainter& p = Painter();
    QFont font = ToQFont(Font);
    p.setFont(font);
    p.setPen(ToQColor(Font.Color));
    // drawText takes the baseline, while y is the top of the text, hence the added ascent.
    p.drawText(x, y + QFontMetrics(font).ascent(), QString::fromStdString(text));
    Drawn();
}

int TCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const
{
    return QFontMetrics(ToQFont(Font)).height();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    StretchDraw(Rect(x, y, x + bitmap.Width(), y + bitmap.Height()), bitmap);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap)
{
    if (m_bitmap.Empty() || bitmap.Empty() || r.Width() == 0 || r.Height() == 0)
        return;
    // Drawing a bitmap onto itself reads a copy of the old pixels.
    const QImage source = &bitmap == &m_bitmap ? bitmap.Image().copy() : bitmap.Image();
    QPainter& p = Painter();
    // Turns smoothing off for scaled drawing on this painter.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawStretched(p, QRect(r.Left, r.Top, r.Width(), r.Height()), source);
    Drawn();
}
