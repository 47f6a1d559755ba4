#pragma once
// Brightness of a pixel as the loudness of its frequency: from 0 to 255/256.
#include <cstdint>

constexpr double PixelIntensity(int r, int g, int b)
{
    return 0.00116796875 * r + 0.00229296875 * g + 0.0004453125 * b;
}

// Of a 32-bit scan-line pixel 0xAARRGGBB.
constexpr double ScanPixelIntensity(std::uint32_t p)
{
    return PixelIntensity(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                          static_cast<int>(p & 0xFF));
}
