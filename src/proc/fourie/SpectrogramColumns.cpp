/*
 * Turns the bin values of up to four spectrogram columns into 32-bit pixels. DrawColumns picks the
 * code for one or two channels, TTileOf locates each channel's values, and DrawColumnsOf walks the
 * bins, writing four rows of four columns at once and the leftovers singly. A power is looked up
 * by the upper half of its bits among pixels that TBinPixels made beforehand; an entry of 0 there
 * sends it through its logarithm and the scale, which levels go through directly.
 */
#include "proc/fourie/SpectrogramColumns.h"

#include "core/Simd.h"
#include "core/VectorLn.h"
#include "proc/fourie/DecibelLevelTable.h"

#include <bit>

using namespace simd;

namespace {

typedef std::uint32_t U32x8 __attribute__((vector_size(32)));

// Rows of pixels between the ones written and the ones fetched.
constexpr int RowsAhead = 16;
// Values between the ones read and the ones fetched, in each column.
constexpr int ValuesAhead = 64;
// The full top byte makes every part nonzero, which leaves 0 free to mark a boundary entry.
constexpr std::uint32_t Opaque = 0xFF000000u;

// The part of a pixel that a level, or four, give: grey for one channel; red
// (channel 0) or blue (channel 1) of two.
template <int Channels, int Channel, class T> TL_INLINE T PartOf(T v)
{
    // Both stereo parts carry the opaque byte, so an OR joins them: levels 0x80 and 0x40 give
    // 0xFF800000 | 0xFF000040 = 0xFF800040.
    if constexpr (Channels == 1)
        return Opaque | (v << 16) | (v << 8) | v;
    else if constexpr (Channel == 0)
        return Opaque | (v << 16);
    else
        return Opaque | v;
}

// Of levels x[0 .. 3], after the polarity.
TL_INLINE U32x4 LevelsOf4(const TLevelScale& level, F64x4 x)
{
    // The same steps as TLevelScale::Grey, rounding to float before the clamp, so that levels
    // drawn in fours and singly agree. With a range of 60 and a maximum of 0, -30 dB gives (-30 +
    // 60) * 4.25 = 127.5, hence 127, or 128 on a negative.
    F32x4 t = __builtin_convertvector((x + level.offset) * level.scale, F32x4);
    // The comparison also fails for NaN, which thus becomes 0. Both bounds have to come before the
    // conversion to integers, which has no defined result outside their range.
    t = t > 0.0f ? t : 0.0f;
    t = t < 255.0f ? t : 255.0f;
    return __builtin_convertvector(__builtin_convertvector(t, I32x4), U32x4) ^ level.Turn();
}

// What the pixels of a channel are made from.
struct TChannelParts {
    TLevelScale level;
    TDecibelLevelTable::TCellIndex index;
    const std::uint32_t* pixels;
};

// The parts of four bins of a channel, held as kind says.
template <int Channels, int Channel> TL_INLINE U32x4 Parts4(const TChannelParts& to, TBinValues kind, const double* x)
{
    const F64x4 values = Load<F64x4>(x);
    if (kind == TBinValues::Levels)
        return PartOf<Channels, Channel>(LevelsOf4(to.level, values));
    // The odd words are the upper halves of the doubles: the sign, the exponent and the top 20
    // bits of the fraction.
    const U32x8 words = std::bit_cast<U32x8>(values);
    const U32x4 index = to.index(U32x4(__builtin_shufflevector(words, words, 1, 3, 5, 7)));
    const std::uint32_t a = to.pixels[index[0]], b = to.pixels[index[1]];
    const std::uint32_t c = to.pixels[index[2]], d = to.pixels[index[3]];
    const U32x4 parts{a, b, c, d};
    // The AND keeps a full top byte only if all four parts have one, so a single test rules out
    // boundaries. Otherwise the logarithm is taken of all four values, though only the lanes at 0
    // use it; hence each must be positive, normal and finite.
    if ((a & b & c & d) >= Opaque)
        return parts;
    // A boundary: the logarithm of its powers decides.
    return parts == 0 ? PartOf<Channels, Channel>(LevelsOf4(to.level, DecibelsOfNormal4(values))) : parts;
}

// The counterpart of Parts4 for a single value: at a boundary x is replaced by its decibels and
// goes on along the path of the levels.
template <int Channels, int Channel> TL_INLINE std::uint32_t Part(const TChannelParts& to, TBinValues kind, double x)
{
    if (kind == TBinValues::Powers) {
        const std::uint32_t part =
            to.pixels[to.index(static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32))];
        if (part != 0)
            return part;
        x = DecibelsOfNormal(x);
    }
    return PartOf<Channels, Channel>(to.level.Grey(x) ^ to.level.Turn());
}

// Lane r of the four vectors to row r.
TL_INLINE void Transpose(U32x4& a, U32x4& b, U32x4& c, U32x4& d)
{
    // Interleaving gives ab01 = a0 b0 a1 b1 and cd01 = c0 d0 c1 d1, whose lower halves join to a0
    // b0 c0 d0: bin k of four columns, ready for one store into its row.
    const U32x4 ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5), cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const U32x4 ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7), cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    a = __builtin_shufflevector(ab01, cd01, 0, 1, 4, 5);
    b = __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7);
    c = __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5);
    d = __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7);
}

// The pixels of bins k .. k + 3 of column t, and of bin k alone, of a tile
// whose columns' channels hold what kinds say.
template <int Channels> struct TTileOf {
    TChannelParts to[Channels];
    const double* tile;
    std::size_t stride;
    // Room for four columns, so a call may not pass more.
    TBinValues kinds[4 * Channels];
    int n;

    TL_INLINE U32x4 Pixels4(int t, int k) const
    {
        const double* x = tile + t * stride + k;
        U32x4 pixels = Parts4<Channels, 0>(to[0], kinds[t * Channels], x);
        if constexpr (Channels == 2)
            pixels |= Parts4<2, 1>(to[1], kinds[t * 2 + 1], x + n);
        return pixels;
    }
    TL_INLINE void Prefetch(int t, int k) const
    {
        __builtin_prefetch(tile + t * stride + k);
        if constexpr (Channels == 2)
            __builtin_prefetch(tile + t * stride + k + n);
    }
    TL_INLINE std::uint32_t Pixel(int t, int k) const
    {
        const double* x = tile + t * stride + k;
        std::uint32_t pixel = Part<Channels, 0>(to[0], kinds[t * Channels], *x);
        if constexpr (Channels == 2)
            pixel |= Part<2, 1>(to[1], kinds[t * 2 + 1], x[n]);
        return pixel;
    }
};

// Four bins of four columns at a time.
template <int Channels>
TL_INLINE void DrawColumnsOf(const TTileOf<Channels>& of, int columns, std::uint32_t* const* rowOfBin, int first)
{
    const int n = of.n;
    const int wholeColumns = columns & ~3;
    const int wholeBins = n & ~3;
    // The guard on the rows keeps the reads of rowOfBin itself inside its n pointers: with n = 24,
    // k = 4 still fetches rows 20 .. 23 and k = 8 fetches none.
    for (int k = 0; k < wholeBins; k += 4) {
        // The rows' lines a few steps ahead, which the stores would otherwise wait for.
        if (k + RowsAhead + 4 <= n)
            for (int r = 0; r < 4; ++r)
                __builtin_prefetch(rowOfBin[k + RowsAhead + r] + first, 1);
        // Eight doubles fill 64 bytes, a usual cache line, so every second step is enough.
        if (k % 8 == 0 && k + ValuesAhead < n)
            for (int t = 0; t < columns; ++t)
                of.Prefetch(t, k + ValuesAhead);
        for (int t = 0; t < wholeColumns; t += 4) {
            U32x4 a = of.Pixels4(t, k), b = of.Pixels4(t + 1, k), c = of.Pixels4(t + 2, k), d = of.Pixels4(t + 3, k);
            Transpose(a, b, c, d);
            Store(rowOfBin[k] + first + t, a);
            Store(rowOfBin[k + 1] + first + t, b);
            Store(rowOfBin[k + 2] + first + t, c);
            Store(rowOfBin[k + 3] + first + t, d);
        }
        // Fewer than four columns leave nothing to transpose and go pixel by pixel, as do the last
        // n % 4 bins below: of 10 bins, 8 and 9.
        for (int t = wholeColumns; t < columns; ++t)
            for (int r = 0; r < 4; ++r)
                rowOfBin[k + r][first + t] = of.Pixel(t, k + r);
    }
    for (int k = wholeBins; k < n; ++k)
        for (int t = 0; t < columns; ++t)
            rowOfBin[k][first + t] = of.Pixel(t, k);
}

template <int Channels>
TL_INLINE void DrawColumnsWith(const TBinPixels& bin, const double* tile, std::size_t stride, const TBinValues* kinds,
                               int columns, int n, std::uint32_t* const* rowOfBin, int first)
{
    // The pixels are borrowed from bin, not copied. Two channels share the scale and the index and
    // differ only in this pointer.
    const TChannelParts left{bin.level, bin.table.Index(), bin.pixels[0].data()};
    TTileOf<Channels> of = [&] {
        if constexpr (Channels == 1)
            return TTileOf<1>{{left}, tile, stride, {}, n};
        else
            return TTileOf<2>{{left, {bin.level, bin.table.Index(), bin.pixels[1].data()}}, tile, stride, {}, n};
    }();
    std::copy(kinds, kinds + columns * Channels, of.kinds);
    DrawColumnsOf(of, columns, rowOfBin, first);
}

TL_INLINE void DrawColumnsBody(const TBinPixels& bin, const double* tile, std::size_t stride, const TBinValues* kinds,
                               int columns, int n, std::uint32_t* const* rowOfBin, int first)
{
    if (bin.channels == 1)
        DrawColumnsWith<1>(bin, tile, stride, kinds, columns, n, rowOfBin, first);
    else
        DrawColumnsWith<2>(bin, tile, stride, kinds, columns, n, rowOfBin, first);
}

template <int Channels, int Channel> std::vector<std::uint32_t> PixelsOfEntries(const TBinPixels& bin)
{
    std::vector<std::uint32_t> pixels;
    // The polarity goes in here, so a lookup needs no further turn: entry 200 becomes 55 on a
    // negative. The order of the entries is kept, since the table's index serves both lists.
    for (const std::uint16_t entry : bin.table.Entries())
        pixels.push_back(entry == TDecibelLevelTable::Boundary ? 0
                                                               : PartOf<Channels, Channel>(entry ^ bin.level.Turn()));
    return pixels;
}

} // namespace

// PixelsOfEntries reads level and table from the object under construction, which works because
// both are initialised before the body runs. The table is held by reference and must outlive this
// object.
TBinPixels::TBinPixels(const TLevelScale& level, const TDecibelLevelTable& table, int channels)
    : level(level), table(table), channels(channels)
{
    if (channels == 1) {
        pixels[0] = PixelsOfEntries<1, 0>(*this);
    } else {
        pixels[0] = PixelsOfEntries<2, 0>(*this);
        pixels[1] = PixelsOfEntries<2, 1>(*this);
    }
}

// The parameters stand here twice, with types and as bare names in the same order; a change has to
// reach both lists and DrawColumnsBody.
TL_SIMD_KERNEL(void, DrawColumns,
               (const TBinPixels& bin, const double* tile, std::size_t stride, const TBinValues* kinds, int columns,
                int n, std::uint32_t* const* rowOfBin, int first),
               (bin, tile, stride, kinds, columns, n, rowOfBin, first))
