/*
 * Maps a mouse position on a stretched picture to a picture pixel, multiplying in 64 bits to avoid
 * int overflow.
 */
#include "ui/ImageCursor.h"

#include <algorithm>
#include <cstdint>

namespace {

int ScaledClamped(std::int64_t position, int screenSize, int pictureSize)
{
    const std::int64_t pixel = position * pictureSize / screenSize;
    return static_cast<int>(std::clamp<std::int64_t>(pixel, 0, pictureSize - 1));
}

} // namespace

std::optional<TPixelPos> PixelUnderMouse(int X, int Y, int w, int h, int W, int H)
{
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return std::nullopt;
    // With h = 100 and H = 50, Y = 99 gives row 0 and Y = 0 gives 99 * 50 / 100 = 49.
    const std::int64_t fromBottom = static_cast<std::int64_t>(h) - Y - 1;
    return TPixelPos{ScaledClamped(X, w, W), ScaledClamped(fromBottom, h, H)};
}
