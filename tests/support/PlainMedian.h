#pragma once
// The median filter by sorting every window: the reference for the fast one.
#include "core/Block.h"
#include "signals/PictureSignal.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Grey levels of the X x Y medians (X, Y odd), row by row from the top;
// positions outside the picture count as 0.
inline std::vector<std::uint8_t> PlainMedianLevels(PictureSignal& picture, int X, int Y)
{
    const int W = picture.GetWidth(), H = picture.GetHeight();
    std::vector<double> values(static_cast<std::size_t>(W) * H);
    Block row(W);
    for (int y = 0; y < H; ++y) {
        picture.ReadRow(row, y);
        std::copy(row.Data(), row.Data() + W, values.begin() + static_cast<std::ptrdiff_t>(y) * W);
    }
    std::vector<std::uint8_t> levels(values.size());
    std::vector<double> window(static_cast<std::size_t>(X) * Y);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            std::size_t n = 0;
            for (int r = y - Y / 2; r <= y + Y / 2; ++r)
                for (int c = x - X / 2; c <= x + X / 2; ++c)
                    window[n++] =
                        r < 0 || r >= H || c < 0 || c >= W ? 0.0 : values[static_cast<std::size_t>(r) * W + c];
            std::sort(window.begin(), window.end());
            const double level = window[window.size() / 2] * 255.0;
            levels[static_cast<std::size_t>(y) * W + x] = static_cast<std::uint8_t>(level > 0.0 ? level : 0.0);
        }
    return levels;
}
