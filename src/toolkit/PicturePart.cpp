/*
 * Draws only the exposed rectangle of a zoomed picture, picking one source pixel for each view
 * pixel and passing it through the colour map.
 */
#include "toolkit/PicturePart.h"

#include <cstdint>
#include <vector>

QImage RenderPart(const QImage& source, const TViewPart& part, int w, int h, const QRect& exposed, TColourMap map)
{
    const QRect area = exposed.intersected(QRect(0, 0, w, h));
    if (area.isEmpty() || source.isNull())
        return {};
    const QImage pixels = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int W = pixels.width();
    const int H = pixels.height();
    // The column depends on x alone, so it is worked out once for all rows.
    std::vector<int> columns(static_cast<std::size_t>(area.width()));
    for (int x = 0; x < area.width(); ++x)
        columns[static_cast<std::size_t>(x)] = part.Across.UnitAt(area.left() + x, w, W);
    QImage shown(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        // Up counts from the bottom: with h 100, view row 99 asks for unit 0, and unit 0 is
        // picture row H - 1.
        const int row = H - 1 - part.Up.UnitAt(h - 1LL - (area.top() + y), h, H);
        const auto* in = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(row));
        auto* out = reinterpret_cast<std::uint32_t*>(shown.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            out[x] = ShownColour(map, in[columns[static_cast<std::size_t>(x)]]);
    }
    return shown;
}
