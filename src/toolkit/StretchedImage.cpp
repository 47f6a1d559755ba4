#include "toolkit/StretchedImage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The widest or highest source the painter scales without wrapping.
constexpr int kPainterSpan = 32767;
// Rows sampled at a time, so that a large target needs little memory.
constexpr int kBandRows = 64;

// For every target position from first to last, the source index whose
// span holds the centre of that position.
std::vector<int> NearestIndices(int first, int last, int targetStart, int targetSpan, int sourceSpan)
{
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(last - first));
    for (int t = first; t < last; ++t) {
        const std::int64_t offset = t - targetStart;
        indices.push_back(static_cast<int>((2 * offset + 1) * sourceSpan / (2 * std::int64_t{targetSpan})));
    }
    return indices;
}

// The part of target that the painter can change.
QRect VisiblePart(const QPainter& painter, const QRect& target)
{
    if (!painter.transform().isIdentity() || !painter.device())
        return target;
    QRect visible = target.intersected(QRect(0, 0, painter.device()->width(), painter.device()->height()));
    if (painter.hasClipping())
        visible = visible.intersected(painter.clipBoundingRect().toAlignedRect());
    return visible;
}

} // namespace

void DrawStretched(QPainter& painter, const QRect& target, const QImage& source)
{
    const bool fitsPainter = source.width() <= kPainterSpan && source.height() <= kPainterSpan;
    if (fitsPainter || target.size() == source.size() || target.width() <= 0 || target.height() <= 0 ||
        source.depth() != 32) {
        painter.drawImage(target, source);
        return;
    }
    const QRect visible = VisiblePart(painter, target);
    if (visible.isEmpty())
        return;
    const std::vector<int> columns =
        NearestIndices(visible.left(), visible.right() + 1, target.left(), target.width(), source.width());
    const std::vector<int> rows =
        NearestIndices(visible.top(), visible.bottom() + 1, target.top(), target.height(), source.height());
    QImage band(visible.width(), std::min(kBandRows, visible.height()), source.format());
    for (int first = 0; first < visible.height(); first += band.height()) {
        const int count = std::min(band.height(), visible.height() - first);
        for (int r = 0; r < count; ++r) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(rows[first + r]));
            auto* out = reinterpret_cast<QRgb*>(band.scanLine(r));
            for (std::size_t x = 0; x < columns.size(); ++x)
                out[x] = in[columns[x]];
        }
        painter.drawImage(QPoint(visible.left(), visible.top() + first), band, QRect(0, 0, band.width(), count));
    }
}
