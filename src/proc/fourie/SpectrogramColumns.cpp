#include "proc/fourie/SpectrogramColumns.h"

#include "core/Simd.h"

#include <algorithm>

using namespace simd;

namespace {

// Rows of pixels between the ones written and the ones fetched.
constexpr int RowsAhead = 16;

// 255 - v for a level v is v ^ 255: turn is 255 when negative, else 0.
TL_INLINE std::uint32_t LevelOf(const TLevelScale& level, std::uint32_t turn, double x)
{
    const float t = static_cast<float>((x + level.offset) * level.scale);
    const std::uint32_t v = t > 0.0f ? static_cast<std::uint32_t>(std::min(t, 255.0f)) : 0;
    return v ^ turn;
}

// Of x[0 .. 3].
TL_INLINE U32x4 LevelsOf4(const TLevelScale& level, std::uint32_t turn, const double* x)
{
    F32x4 t = __builtin_convertvector((Load<F64x4>(x) + level.offset) * level.scale, F32x4);
    t = t > 0.0f ? t : 0.0f;
    t = t < 255.0f ? t : 255.0f;
    return __builtin_convertvector(__builtin_convertvector(t, I32x4), U32x4) ^ turn;
}

// Lane r of the four vectors to row r.
TL_INLINE void Transpose(U32x4& a, U32x4& b, U32x4& c, U32x4& d)
{
    const U32x4 ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5), cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const U32x4 ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7), cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5);
    b = __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7);
    c = __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5);
    d = __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7);
}

// Of one level or of four.
template <class T> TL_INLINE T GreyPixel(T v)
{
    return 0xFF000000u | (v << 16) | (v << 8) | v;
}

template <class T> TL_INLINE T RedBluePixel(T red, T blue)
{
    return 0xFF000000u | (red << 16) | blue;
}

template <int Channels>
TL_INLINE std::uint32_t PixelOf(const TLevelScale& level, std::uint32_t turn, const double* bin, int n)
{
    if constexpr (Channels == 1)
        return GreyPixel(LevelOf(level, turn, *bin));
    else
        return RedBluePixel(LevelOf(level, turn, *bin), LevelOf(level, turn, bin[n]));
}

template <int Channels>
TL_INLINE U32x4 PixelsOf4(const TLevelScale& level, std::uint32_t turn, const double* bins, int n)
{
    if constexpr (Channels == 1)
        return GreyPixel(LevelsOf4(level, turn, bins));
    else
        return RedBluePixel(LevelsOf4(level, turn, bins), LevelsOf4(level, turn, bins + n));
}

// Four bins of four columns at a time.
template <int Channels>
TL_INLINE void DrawColumnsOf(const TLevelScale& level, const double* tile, std::size_t stride, int columns, int n,
                             std::uint32_t* const* rowOfBin, int first)
{
    const std::uint32_t turn = level.negative ? 255 : 0;
    const int wholeColumns = columns & ~3;
    const int wholeBins = n & ~3;
    for (int k = 0; k < wholeBins; k += 4) {
        // The rows' lines a few steps ahead, which the stores would otherwise wait for.
        if (k + RowsAhead + 4 <= n)
            for (int r = 0; r < 4; ++r)
                __builtin_prefetch(rowOfBin[k + RowsAhead + r] + first, 1);
        for (int t = 0; t < wholeColumns; t += 4) {
            const double* bins = tile + t * stride + k;
            U32x4 a = PixelsOf4<Channels>(level, turn, bins, n), b = PixelsOf4<Channels>(level, turn, bins + stride, n);
            U32x4 c = PixelsOf4<Channels>(level, turn, bins + 2 * stride, n);
            U32x4 d = PixelsOf4<Channels>(level, turn, bins + 3 * stride, n);
            Transpose(a, b, c, d);
            Store(rowOfBin[k] + first + t, a);
            Store(rowOfBin[k + 1] + first + t, b);
            Store(rowOfBin[k + 2] + first + t, c);
            Store(rowOfBin[k + 3] + first + t, d);
        }
        for (int t = wholeColumns; t < columns; ++t)
            for (int r = 0; r < 4; ++r)
                rowOfBin[k + r][first + t] = PixelOf<Channels>(level, turn, tile + t * stride + k + r, n);
    }
    for (int k = wholeBins; k < n; ++k)
        for (int t = 0; t < columns; ++t)
            rowOfBin[k][first + t] = PixelOf<Channels>(level, turn, tile + t * stride + k, n);
}

TL_INLINE void DrawColumnsBody(const TLevelScale& level, const double* tile, std::size_t stride, int columns, int n,
                               int channels, std::uint32_t* const* rowOfBin, int first)
{
    if (channels == 1)
        DrawColumnsOf<1>(level, tile, stride, columns, n, rowOfBin, first);
    else
        DrawColumnsOf<2>(level, tile, stride, columns, n, rowOfBin, first);
}

} // namespace

TL_SIMD_KERNEL(void, DrawColumns,
               (const TLevelScale& level, const double* tile, std::size_t stride, int columns, int n, int channels,
                std::uint32_t* const* rowOfBin, int first),
               (level, tile, stride, columns, n, channels, rowOfBin, first))
