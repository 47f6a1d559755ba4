#pragma once
// The magnitudes that "Inverse Fourie" reads from the columns of a picture:
// row i of a column is frequency bin i, taken from the top n rows of the
// picture (its lowest at 0 Hz), moved by the shift, one colour component per
// channel when the output is stereo. Rows without picture data are silent.
#include "proc/kernels/PixelMagnitude.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TBitmap;

// The frequency shift as a whole number of rows, truncated toward zero;
// a shift of n rows or more moves everything out.
int ShiftInRows(float shiftHz, float rowSpacing, int n);

class TColumnMagnitudes {
public:
    TColumnMagnitudes(const TBitmap& bitmap, int n, int shift, int channels, bool negative, bool decibels, float range);

    // The n magnitudes of columns first .. first + columns - 1 of channel j,
    // those of the t-th column from to + t * stride on.
    void Read(int j, int first, int columns, double* to, std::size_t stride) const;

private:
    std::vector<const std::uint32_t*> m_rows;
    int m_n;
    std::vector<TPixelMagnitude> m_magnitudes;
};
