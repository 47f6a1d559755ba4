/*
 * Maps a mouse position to a picture pixel by sending each axis through its own zoom span; Y is
 * flipped first, so on a control 100 high Y = 0 becomes 99, the topmost row.
 */
#include "ui/ImageCursor.h"

std::optional<TPixelPos> PixelUnderMouse(int X, int Y, int w, int h, int W, int H, const TViewPart& part)
{
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return std::nullopt;
    return TPixelPos{part.Across.UnitAt(X, w, W), part.Up.UnitAt(static_cast<long long>(h) - Y - 1, h, H)};
}
