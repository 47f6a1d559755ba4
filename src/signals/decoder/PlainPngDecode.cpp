/*
 * Finds and decodes one narrow kind of PNG in two calls. FindPlainPng walks the chunks and notes
 * the size, the channels and where the compressed data lies; its spans point into the file's
 * bytes, which must outlive the TPlainPng. DecodePlainPng inflates that data into the tail of the
 * caller's pixels, then takes each row through a copy, Unfilter and the expansion to 32 bits.
 * After a false from either, DecodePng reads the picture anew with libpng.
 */
#include "signals/decoder/PlainPngDecode.h"

#include "signals/decoder/DecodedPicture.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

std::uint32_t Big32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The header, when it describes a picture of this path's kind.
bool ReadHeader(const std::uint8_t* chunk, std::uint32_t length, TPlainPng& png)
{
    if (length != 13)
        return false;
    png.width = Big32(chunk);
    png.height = Big32(chunk + 4);
    const int depth = chunk[8], colourType = chunk[9];
    const bool plain = chunk[10] == 0 && chunk[11] == 0 && chunk[12] == 0;
    // Colour type 0 is grey and 2 is RGB; the 0 given to palettes and alpha makes the test below
    // refuse them. png is written even then, so its fields count only after true.
    png.channels = colourType == 0 ? 1 : colourType == 2 ? 3 : 0;
    return depth == 8 && plain && png.channels != 0 && png.width > 0 && png.height > 0;
}

// The zlib stream of the picture: the one chunk's data, or all of them joined.
std::pair<const std::uint8_t*, std::size_t> JoinedData(const TPlainPng& png, std::vector<std::uint8_t>& joined)
{
    // A lone chunk is used where it lies; otherwise the result points into joined, which must stay
    // alive while it is read.
    if (png.spans.size() == 1)
        return png.spans[0];
    std::size_t total = 0;
    for (const auto& span : png.spans)
        total += span.second;
    joined.reserve(total);
    for (const auto& span : png.spans)
        joined.insert(joined.end(), span.first, span.first + span.second);
    return {joined.data(), joined.size()};
}

// Picks whichever of left a, above b and upper left c lies nearest a + b - c; the format fixes
// that ties go to a, then b. With 10, 20 and 15 the sum is 15, so c is returned.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// The left neighbours kept in registers: adding through memory waits for
// each store to reach the next load.
template <std::size_t Bpp> void SubUnfilter(std::uint8_t* row, std::size_t size)
{
    std::uint8_t left[Bpp] = {};
    for (std::size_t i = 0; i + Bpp <= size; i += Bpp)
        for (std::size_t k = 0; k < Bpp; ++k)
            row[i + k] = left[k] = static_cast<std::uint8_t>(row[i + k] + left[k]);
}

// Undoes one row's filter in place; above is the row before, unfiltered, or
// zeros for the first.
bool Unfilter(int filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size, std::size_t bpp)
{
    switch (filter) {
    case 0:
        return true;
    case 1:
        if (bpp == 1)
            SubUnfilter<1>(row, size);
        else
            SubUnfilter<3>(row, size);
        return true;
    case 2:
        for (std::size_t i = 0; i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        return true;
    case 3:
        // The first pixel has no left neighbour, which counts as zero. After it the sum is formed
        // in int, so 200 and 100 average to 150 without wrapping.
        for (std::size_t i = 0; i < bpp; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + (above[i] >> 1));
        for (std::size_t i = bpp; i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - bpp] + above[i]) >> 1));
        return true;
    case 4:
        for (std::size_t i = 0; i < bpp; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        for (std::size_t i = bpp; i < size; ++i)
            row[i] = static_cast<std::uint8_t>(row[i] + Paeth(row[i - bpp], above[i], above[i - bpp]));
        return true;
    default:
        return false;
    }
}

} // namespace

bool FindPlainPng(const std::uint8_t* data, std::size_t size, TPlainPng& png)
{
    std::size_t at = 8;
    bool seenHeader = false;
    // The caller must pass at least the 8 signature bytes. From there the length check keeps at
    // from passing size, so the subtraction cannot wrap; 12 is the length, type and checksum
    // around the data.
    while (size - at >= 12) {
        const std::uint32_t length = Big32(data + at);
        if (length > size - at - 12)
            return false;
        const std::uint8_t* type = data + at + 4;
        const std::uint8_t* chunk = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != Big32(chunk + length))
            return false;
        if (!seenHeader) {
            if (std::memcmp(type, "IHDR", 4) != 0 || !ReadHeader(chunk, length, png))
                return false;
            seenHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            png.spans.emplace_back(chunk, length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return !png.spans.empty();
        } else if ((type[0] & 0x20) == 0) {
            return false; // PLTE or another critical chunk
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

bool DecodePlainPng(const TPlainPng& png, std::uint32_t* pixels, const TPictureTarget& target)
{
    const std::size_t bpp = static_cast<std::size_t>(png.channels);
    const std::size_t rowSize = png.width * bpp;
    // Each row has a filter byte in front. With at most 3 channels, rowSize + 1 never exceeds the
    // row's 4 * width pixel bytes, so raw starts inside the buffer: 2 x 2 RGB puts 14 bytes into
    // 16, from offset 2.
    const std::size_t rawSize = (rowSize + 1) * png.height;
    const std::size_t pixelsSize = static_cast<std::size_t>(png.width) * png.height * 4;

    // The rows are inflated into the end of the pixels and expanded from the
    // front: row y's pixels end where row y + 1's filtered bytes begin.
    std::uint8_t* raw = reinterpret_cast<std::uint8_t*>(pixels) + (pixelsSize - rawSize);
    if (!InflateBands(png.spans, raw, rawSize, target)) {
        std::vector<std::uint8_t> joined;
        const auto [stream, streamSize] = JoinedData(png, joined);
        const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
            libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
        // Given no place to report the actual size, libdeflate succeeds only when the stream
        // yields exactly rawSize bytes.
        if (!inflater ||
            libdeflate_zlib_decompress(inflater.get(), stream, streamSize, raw, rawSize, nullptr) != LIBDEFLATE_SUCCESS)
            return false;
    }

    std::vector<std::uint8_t> above(rowSize, 0), row(rowSize);
    std::uint32_t* out = pixels;
    for (std::uint32_t y = 0; y < png.height; ++y, raw += rowSize + 1, out += png.width) {
        // A row's pixels can overlap its own filtered bytes, hence the copy: in 2 x 2 RGB, row 0
        // is read from bytes 2 to 8 and written to 0 to 7.
        std::memcpy(row.data(), raw + 1, rowSize);
        if (!Unfilter(raw[0], row.data(), above.data(), rowSize, bpp))
            return false;
        if (bpp == 3)
            ExpandRgb(row.data(), png.width, out);
        else
            for (std::size_t x = 0; x < rowSize; ++x)
                out[x] = 0xFF000000u | 0x010101u * row[x];
        // The finished row becomes the next one's above; the other buffer is refilled by the next
        // copy.
        std::swap(above, row);
    }
    return true;
}
