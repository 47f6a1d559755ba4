/*
 * Paints spectrogram columns by scaling each bin's level to 0..255 and packing it into an opaque
 * pixel. The levels lie column by column in the tile while the pixels go out row by row, so the
 * main loop converts blocks of four by four and transposes them. Scalar code with the same
 * arithmetic handles the leftover columns and bins.
 */
#include "proc/SpectrogramColumns.h"

#include "core/Simd.h"

#include <algorithm>

using namespace simd;

namespace {

// Rows of pixels between the ones written and the ones fetched.
constexpr int RowsAhead = 16;

TL_INLINE std::uint32_t LevelOf(const TLevelScale& level, double x)
{
    // With a range of 60 and a maximum of 0, the offset is 60 and the scale 4.25, so x = -20 gives
    // 170, or 85 when negative. Clamping comes before the cast, which is undefined for values out
    // of range; NaN fails the comparison and gives 0.
    const float t = static_cast<float>((x + level.offset) * level.scale);
    const std::uint32_t v = t > 0.0f ? static_cast<std::uint32_t>(std::min(t, 255.0f)) : 0;
    return level.negative ? 255 - v : v;
}

// Of x[0 .. 3].
TL_INLINE U32x4 LevelsOf4(const TLevelScale& level, const double* x)
{
    // Calculated in double and then narrowed, as in LevelOf, so that a pixel does not depend on
    // which path draws it.
    F32x4 t = __builtin_convertvector((Load<F64x4>(x) + level.offset) * level.scale, F32x4);
    t = t > 0.0f ? t : 0.0f;
    t = t < 255.0f ? t : 255.0f;
    const U32x4 levels = __builtin_convertvector(__builtin_convertvector(t, I32x4), U32x4);
    return level.negative ? 255 - levels : levels;
}

// Lane r of the four vectors to row r.
TL_INLINE void Transpose(U32x4& a, U32x4& b, U32x4& c, U32x4& d)
{
    // Interleaves pairs first: a0 b0 a1 b1 and c0 d0 c1 d1 then combine into a0 b0 c0 d0 and a1 b1
    // c1 d1.
    const U32x4 ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5), cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const U32x4 ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7), cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5);
    b = __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7);
    c = __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5);
    d = __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7);
}

// Of one level or of four.
template <class T>
TL_INLINE T GreyPixel(T v)
{
    // The level must not exceed 255, or it would spill into the next byte; 170 gives 0xFFAAAAAA.
    return 0xFF000000u | (v << 16) | (v << 8) | v;
}

template <class T>
TL_INLINE T RedBluePixel(T red, T blue)
{
    return 0xFF000000u | (red << 16) | blue;
}

TL_INLINE std::uint32_t PixelOf(const TLevelScale& level, const double* bin, int n, int channels)
{
    // Any channel count other than 1 is read as stereo, so the column must then hold 2 * n levels.
    return channels == 1 ? GreyPixel(LevelOf(level, *bin)) : RedBluePixel(LevelOf(level, *bin), LevelOf(level, bin[n]));
}

TL_INLINE U32x4 PixelsOf4(const TLevelScale& level, const double* bins, int n, int channels)
{
    return channels == 1 ? GreyPixel(LevelsOf4(level, bins))
                         : RedBluePixel(LevelsOf4(level, bins), LevelsOf4(level, bins + n));
}

// Four bins of four columns at a time.
TL_INLINE void DrawColumnsBody(const TLevelScale& level, const double* tile, std::size_t stride, int columns, int n,
                               int channels, std::uint32_t* const* rowOfBin, int first)
{
    const int wholeColumns = columns & ~3;
    const int wholeBins = n & ~3;
    // The prefetch condition keeps the row index inside rowOfBin: with n = 64 the last one happens
    // at k = 44 and touches rows 60 to 63.
    for (int k = 0; k < wholeBins; k += 4) {
        // The rows' lines a few steps ahead, which the stores would otherwise wait for.
        if (k + RowsAhead + 4 <= n)
            for (int r = 0; r < 4; ++r)
                __builtin_prefetch(rowOfBin[k + RowsAhead + r] + first, 1);
        for (int t = 0; t < wholeColumns; t += 4) {
            const double* bins = tile + t * stride + k;
            U32x4 rows[4] = {PixelsOf4(level, bins, n, channels), PixelsOf4(level, bins + stride, n, channels),
                             PixelsOf4(level, bins + 2 * stride, n, channels),
                             PixelsOf4(level, bins + 3 * stride, n, channels)};
            // Before this, each vector holds four bins of one column; afterwards each holds one
            // bin across four columns, ready to be stored in a single row.
            Transpose(rows[0], rows[1], rows[2], rows[3]);
            for (int r = 0; r < 4; ++r)
                Store(rowOfBin[k + r] + first + t, rows[r]);
        }
        // The columns left over, such as the last two of ten, for the same four bins.
        for (int t = wholeColumns; t < columns; ++t)
            for (int r = 0; r < 4; ++r)
                rowOfBin[k + r][first + t] = PixelOf(level, tile + t * stride + k + r, n, channels);
    }
    // The last n mod 4 bins, across all columns, including those the vector loop covered for the
    // other bins.
    for (int k = wholeBins; k < n; ++k)
        for (int t = 0; t < columns; ++t)
            rowOfBin[k][first + t] = PixelOf(level, tile + t * stride + k, n, channels);
}

} // namespace

TL_SIMD_KERNEL(void, DrawColumns,
               (const TLevelScale& level, const double* tile, std::size_t stride, int columns, int n, int channels,
                std::uint32_t* const* rowOfBin, int first),
               (level, tile, stride, columns, n, channels, rowOfBin, first))
