#pragma once
// The pixels of spectrogram columns from the levels of their bins.
#include <cstddef>
#include <cstdint>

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

    bool negative;
    double offset;
    double scale;
};

// The pixels of columns first .. first + columns - 1 into the rows of their
// bins, the n levels of the t-th column from tile + t * stride on (a stereo
// column's right channel n values later, red and blue); grey for one channel.
void DrawColumns(const TLevelScale& level, const double* tile, std::size_t stride, int columns, int n, int channels,
                 std::uint32_t* const* rowOfBin, int first);
