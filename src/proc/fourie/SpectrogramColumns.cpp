#include "proc/fourie/SpectrogramColumns.h"

#include "core/VectorLn.h"
#include "proc/fourie/DecibelLevelTable.h"

#include <algorithm>
#include <bit>

using namespace simd;

namespace {

// Rows of pixels between the ones written and the ones fetched.
constexpr int RowsAhead = 16;

// The levels of the values of a channel of a column: the table's, levels.
struct TColumnLevels {
    const TLevelScale& level;
    const TDecibelLevelTable& table;
    std::uint32_t turn;
};

TL_INLINE std::uint32_t LevelOf(const TColumnLevels& to, TBinValues kind, double x)
{
    if (kind == TBinValues::Powers) {
        const std::uint32_t entry = to.table.Entries()[to.table.CellIndex(std::bit_cast<std::int64_t>(x))];
        if (entry != TDecibelLevelTable::Boundary)
            return entry;
        x = DecibelsOfNormal(x);
    }
    return to.level.Grey(x) ^ to.turn;
}

// Of levels x[0 .. 3].
TL_INLINE U32x4 LevelsOf4(const TColumnLevels& to, F64x4 x)
{
    F32x4 t = __builtin_convertvector((x + to.level.offset) * to.level.scale, F32x4);
    t = t > 0.0f ? t : 0.0f;
    t = t < 255.0f ? t : 255.0f;
    return __builtin_convertvector(__builtin_convertvector(t, I32x4), U32x4) ^ to.turn;
}

// Of x[0 .. 3] held as kind says.
TL_INLINE U32x4 LevelsOf4(const TColumnLevels& to, TBinValues kind, const double* x)
{
    const F64x4 values = Load<F64x4>(x);
    if (kind == TBinValues::Levels)
        return LevelsOf4(to, values);
    const std::uint16_t* entries = to.table.Entries();
    const I64x4 cells = std::bit_cast<I64x4>(values) >> to.table.Shift();
    const I64x4 index = cells >= to.table.FirstCell() ? cells - (to.table.FirstCell() - 1) : 0;
    const U32x4 levels{entries[index[0]], entries[index[1]], entries[index[2]], entries[index[3]]};
    const I32x4 boundary = levels == TDecibelLevelTable::Boundary;
    if (!(boundary[0] | boundary[1] | boundary[2] | boundary[3]))
        return levels;
    return boundary ? LevelsOf4(to, DecibelsOfNormal4(values)) : levels;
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

// A column's bin and the same bin of its right channel n values later, as kinds[0 .. Channels - 1] say.
template <int Channels>
TL_INLINE std::uint32_t PixelOf(const TColumnLevels& to, const TBinValues* kinds, const double* bin, int n)
{
    if constexpr (Channels == 1)
        return GreyPixel(LevelOf(to, kinds[0], *bin));
    else
        return RedBluePixel(LevelOf(to, kinds[0], *bin), LevelOf(to, kinds[1], bin[n]));
}

template <int Channels>
TL_INLINE U32x4 PixelsOf4(const TColumnLevels& to, const TBinValues* kinds, const double* bins, int n)
{
    if constexpr (Channels == 1)
        return GreyPixel(LevelsOf4(to, kinds[0], bins));
    else
        return RedBluePixel(LevelsOf4(to, kinds[0], bins), LevelsOf4(to, kinds[1], bins + n));
}

// Bins k .. k + 3 of column t, and bin k alone.
template <int Channels> struct TTileOf {
    const TColumnLevels& to;
    const double* tile;
    std::size_t stride;
    const TBinValues* kinds;
    int n;

    TL_INLINE U32x4 Pixels4(int t, int k) const
    {
        return PixelsOf4<Channels>(to, kinds + t * Channels, tile + t * stride + k, n);
    }
    TL_INLINE std::uint32_t Pixel(int t, int k) const
    {
        return PixelOf<Channels>(to, kinds + t * Channels, tile + t * stride + k, n);
    }
};

// Four bins of four columns at a time.
template <int Channels>
TL_INLINE void DrawColumnsOf(const TTileOf<Channels>& of, int columns, std::uint32_t* const* rowOfBin, int first)
{
    const int n = of.n;
    const int wholeColumns = columns & ~3;
    const int wholeBins = n & ~3;
    for (int k = 0; k < wholeBins; k += 4) {
        // The rows' lines a few steps ahead, which the stores would otherwise wait for.
        if (k + RowsAhead + 4 <= n)
            for (int r = 0; r < 4; ++r)
                __builtin_prefetch(rowOfBin[k + RowsAhead + r] + first, 1);
        for (int t = 0; t < wholeColumns; t += 4) {
            U32x4 a = of.Pixels4(t, k), b = of.Pixels4(t + 1, k), c = of.Pixels4(t + 2, k), d = of.Pixels4(t + 3, k);
            Transpose(a, b, c, d);
            Store(rowOfBin[k] + first + t, a);
            Store(rowOfBin[k + 1] + first + t, b);
            Store(rowOfBin[k + 2] + first + t, c);
            Store(rowOfBin[k + 3] + first + t, d);
        }
        for (int t = wholeColumns; t < columns; ++t)
            for (int r = 0; r < 4; ++r)
                rowOfBin[k + r][first + t] = of.Pixel(t, k + r);
    }
    for (int k = wholeBins; k < n; ++k)
        for (int t = 0; t < columns; ++t)
            rowOfBin[k][first + t] = of.Pixel(t, k);
}

TL_INLINE void DrawColumnsBody(const TLevelScale& level, const TDecibelLevelTable& table, const double* tile,
                               std::size_t stride, const TBinValues* kinds, int columns, int n, int channels,
                               std::uint32_t* const* rowOfBin, int first)
{
    const TColumnLevels to{level, table, level.Turn()};
    if (channels == 1)
        DrawColumnsOf(TTileOf<1>{to, tile, stride, kinds, n}, columns, rowOfBin, first);
    else
        DrawColumnsOf(TTileOf<2>{to, tile, stride, kinds, n}, columns, rowOfBin, first);
}

} // namespace

TL_SIMD_KERNEL(void, DrawColumns,
               (const TLevelScale& level, const TDecibelLevelTable& table, const double* tile, std::size_t stride,
                const TBinValues* kinds, int columns, int n, int channels, std::uint32_t* const* rowOfBin, int first),
               (level, table, tile, stride, kinds, columns, n, channels, rowOfBin, first))
