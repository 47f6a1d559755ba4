#pragma once
// The pixels of spectrogram columns from the values of their bins.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class TDecibelLevelTable;

// Grey levels from the levels, with the scale chosen for the run:
// (x + offset) * scale rounded to single precision, truncated to 0 .. 255,
// 255 less that when negative. On the linear scale the offset is 0, which
// changes no product.
struct TLevelScale {
    TLevelScale(bool decibels, float range, float maximum, bool negative)
        : negative(negative), offset(decibels ? range - maximum : 0.0f), scale(!decibels           ? 255.0f / maximum
                                                                                   : range != 0.0f ? 255.0f / range
                                                                                                   : 1.0f)
    {}

    // The level of x before the polarity; it never falls as x grows.
    std::uint32_t Grey(double x) const
    {
        const float t = static_cast<float>((x + offset) * scale);
        return t > 0.0f ? static_cast<std::uint32_t>(std::min(t, 255.0f)) : 0;
    }
    // 255 - v for a level v is v ^ Turn().
    std::uint32_t Turn() const { return negative ? 255 : 0; }

    bool negative;
    double offset;
    double scale;
};

// What a channel of a column holds for its bins.
enum class TBinValues : std::uint8_t {
    Levels, // decibels or amplitudes, drawn by the scale
    Powers, // positive, normal and finite: drawn by the table of decibel levels
};

// What makes the pixels of a run's columns: the scale, the table of decibel
// levels, and the pixels of the table's levels (grey, or the red and the
// blue part of a stereo pixel; 0 for a boundary).
class TBinPixels {
public:
    TBinPixels(const TLevelScale& level, const TDecibelLevelTable& table, int channels);

    const TLevelScale level;
    const TDecibelLevelTable& table;
    const int channels;
    // Of the table's entries, for channel 0 and, with two channels, 1.
    std::vector<std::uint32_t> pixels[2];
};

// The pixels of columns first .. first + columns - 1 into the rows of their
// bins, the n values of the t-th column from tile + t * stride on (a stereo
// column's right channel n values later, red and blue), held as
// kinds[t * channels + channel] says; grey for one channel.
void DrawColumns(const TBinPixels& bin, const double* tile, std::size_t stride, const TBinValues* kinds, int columns,
                 int n, std::uint32_t* const* rowOfBin, int first);
