/*
 * Turns pixels into magnitudes through a table of 256 levels that the constructor fills, so the
 * power function runs once a level rather than once a pixel. Single colour components and grey
 * pixels are read from the table; the intensity of a coloured pixel is computed on the spot. Four
 * rows at a time take a vector path when the table serves all their pixels, and otherwise fall
 * back to the row-by-row conversion with the same layout of results.
 */
#include "proc/kernels/PixelMagnitude.h"

#include "core/MathPolicy.h"
#include "core/Simd.h"

namespace {

using simd::F64x4;
using simd::I32x8;
using simd::Load;

// Whether count pixels from first on in each of four rows are all grey: a
// pixel is when its red and green bytes equal its green and blue ones.
TL_INLINE bool AllGreyBody(const std::uint32_t* const* rows, int first, int count)
{
    I32x8 other = {};
    for (int r = 0; r < 4; ++r) {
        const std::uint32_t* p = rows[r] + first;
        int t = 0;
        for (; t + 8 <= count; t += 8) {
            const I32x8 v = Load<I32x8>(reinterpret_cast<const std::int32_t*>(p + t));
            // The shift lines up green with blue and red with green, so equal bytes cancel to
            // zero. The mask drops the top byte, which is no colour, and the sign bits that the
            // signed shift brings in.
            other |= ((v >> 8) ^ v) & 0xFFFF;
        }
        for (; t < count; ++t)
            other[0] |= static_cast<std::int32_t>(((p[t] >> 8) ^ p[t]) & 0xFFFF);
    }
    // Differences are only gathered with OR, never added, so one coloured pixel in any lane cannot
    // be cancelled by another.
    for (int k = 1; k < 8; ++k)
        other[0] |= other[k];
    return other[0] == 0;
}

// Levels of byte shift of each pixel, column by column, four rows together.
TL_INLINE void LevelsOfFourRowsBody(const double* levels, const std::uint32_t* const* rows, int first, int count,
                                    int shift, double* to, std::size_t stride)
{
    const std::uint32_t *p0 = rows[0] + first, *p1 = rows[1] + first, *p2 = rows[2] + first, *p3 = rows[3] + first;
    for (int t = 0; t < count; ++t) {
        const F64x4 v = {levels[(p0[t] >> shift) & 0xFF], levels[(p1[t] >> shift) & 0xFF],
                         levels[(p2[t] >> shift) & 0xFF], levels[(p3[t] >> shift) & 0xFF]};
        // One store writes the four rows of column t side by side, so a stride below 4 would let
        // columns overwrite each other.
        simd::Store(to + t * stride, v);
    }
}

TL_SIMD_KERNEL(bool, AllGrey, (const std::uint32_t* const* rows, int first, int count), (rows, first, count))
TL_SIMD_KERNEL(void, LevelsOfFourRows,
               (const double* levels, const std::uint32_t* const* rows, int first, int count, int shift, double* to,
                std::size_t stride),
               (levels, rows, first, count, shift, to, stride))

} // namespace

TPixelMagnitude::TPixelMagnitude(TPixelComponent component, bool negative, bool decibels, float range)
    : m_component(component), m_negative(negative), m_decibels(decibels), m_range(range)
{
    for (std::uint32_t v = 0; v < 256; ++v) {
        // A component is read as a single-precision fraction of 255.
        const double x = component == pcIntensity ? ScanPixelIntensity(v << 16 | v << 8 | v)
                                                  : static_cast<double>(static_cast<float>(v) / 255.0f);
        // OfValue reads the polarity, decibel and range members, so they must be set before this
        // loop runs.
        m_levels[v] = OfValue(x);
    }
}

double TPixelMagnitude::OfValue(double x) const
{
    if (m_negative)
        x = 1.0 - x;
    // White stays 1 and black falls to the bottom of the range: with a range of 60, x = 1 gives 1,
    // x = 0.5 gives 0.001 and x = 0 gives 0.000001, so black is not quite silent. The negative is
    // taken before this, on the linear value.
    return m_decibels ? MPow(10.0, 0.1 * (x * m_range - m_range)) : x;
}

void TPixelMagnitude::Convert(const std::uint32_t* pixels, int count, double* to, std::size_t stride) const
{
    switch (m_component) {
    case pcRed:
        for (int t = 0; t < count; ++t)
            to[t * stride] = m_levels[(pixels[t] >> 16) & 0xFF];
        return;
    case pcBlue:
        for (int t = 0; t < count; ++t)
            to[t * stride] = m_levels[pixels[t] & 0xFF];
        return;
    case pcIntensity:
        for (int t = 0; t < count; ++t)
            to[t * stride] = OfIntensity(pixels[t]);
        return;
    }
}

void TPixelMagnitude::ConvertFourRows(const std::uint32_t* const* rows, int first, int count, double* to,
                                      std::size_t stride) const
{
    // Only intensity needs the grey test, since a single component is always a table index. One
    // coloured pixel sends the whole group of four rows to Convert.
    if (m_component == pcIntensity && !AllGrey(rows, first, count)) {
        for (int r = 0; r < 4; ++r)
            Convert(rows[r] + first, count, to + r, stride);
        return;
    }
    // Shift 0 reads the blue byte, which serves for intensity too because here every pixel is
    // grey.
    LevelsOfFourRows(m_levels, rows, first, count, m_component == pcRed ? 16 : 0, to, stride);
}
