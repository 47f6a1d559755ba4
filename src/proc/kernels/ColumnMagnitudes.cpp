#include "proc/kernels/ColumnMagnitudes.h"

#include "toolkit/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PrefetchRows = 16;

// The picture row that each of the n frequency rows reads, or none.
std::vector<const std::uint32_t*> RowsOfFrequencies(const TBitmap& bitmap, int n, int shift)
{
    const int rowsRead = std::min(bitmap.Height(), n);
    std::vector<const std::uint32_t*> rows(n, nullptr);
    for (int i = 0; i < n; ++i) {
        const int j = i - shift;
        if (j >= 0 && j < rowsRead)
            rows[i] = bitmap.ScanLine(rowsRead - 1 - j);
    }
    return rows;
}

} // namespace

int ShiftInRows(float shiftHz, float rowSpacing, int n)
{
    if (rowSpacing == 0.0f)
        return 0;
    const float rows = shiftHz / rowSpacing;
    if (std::isnan(rows))
        return 0;
    if (std::fabs(rows) >= static_cast<float>(n))
        return rows < 0.0f ? -n : n;
    return static_cast<int>(rows);
}

TColumnMagnitudes::TColumnMagnitudes(const TBitmap& bitmap, int n, int shift, int channels, bool negative,
                                     bool decibels, float range)
    : m_rows(RowsOfFrequencies(bitmap, n, shift)), m_n(n)
{
    for (int j = 0; j < channels; ++j)
        m_magnitudes.emplace_back(channels == 1 ? pcIntensity : j == 0 ? pcRed : pcBlue, negative, decibels, range);
}

void TColumnMagnitudes::Read(int j, int first, int columns, double* to, std::size_t stride) const
{
    const int n = m_n;
    const TPixelMagnitude& magnitude = m_magnitudes[j];
    for (int i = 0; i < n;) {
        // The rows with picture data are one run, so four rows have it
        // when the first and the last do.
        const int rows = i + 4 <= n && m_rows[i] && m_rows[i + 3] ? 4 : 1;
        // Rows lie far apart: ask for later ones while these are read,
        // both cache lines when the columns' pixels straddle two.
        for (int k = i + PrefetchRows; k < std::min(i + PrefetchRows + rows, n); ++k)
            if (m_rows[k]) {
                __builtin_prefetch(m_rows[k] + first);
                __builtin_prefetch(m_rows[k] + first + columns - 1);
            }
        if (rows == 4) {
            magnitude.ConvertFourRows(m_rows.data() + i, first, columns, to + i, stride);
        } else if (m_rows[i]) {
            magnitude.Convert(m_rows[i] + first, columns, to + i, stride);
        } else {
            for (int t = 0; t < columns; ++t)
                to[t * stride + i] = 0.0;
        }
        i += rows;
    }
}
