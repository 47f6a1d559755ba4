#include "toolkit/PngWriter.h"
#include "core/ThreadPool.h"
#include <zlib.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {
// About 1 MiB of filtered rows a band: large enough for deflate to find its
// matches, small enough to keep every thread busy on a few thousand columns.
constexpr std::size_t kBandBytes = 1 << 20;
// Deflate's fastest level with runs only: on filtered spectrograms it packs
// smaller than the default level and strategy, at a fraction of the time.
constexpr int kLevel = 1;

using Bytes = std::vector<unsigned char>;

void PutBig32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

void WriteChunk(std::ofstream& file, const char type[4], const unsigned char* data, std::size_t size)
{
    Bytes head;
    PutBig32(head, static_cast<std::uint32_t>(size));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, head.data() + 4, 4);
    if (size > 0)
        crc = crc32_z(crc, data, size);
    Bytes tail;
    PutBig32(tail, static_cast<std::uint32_t>(crc));
    file.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    file.write(reinterpret_cast<const char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
}

bool RowsAreGrey(const QImage& image, int first, int end)
{
    const int width = image.width();
    for (int y = first; y < end; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            if (((p >> 16) & 0xFF) != (p & 0xFF) || ((p >> 8) & 0xFF) != (p & 0xFF))
                return false;
        }
    }
    return true;
}

// Row y as PNG samples: one byte a pixel when grey, else R, G, B.
void PackRow(const QImage& image, int y, bool grey, unsigned char* out)
{
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    const int width = image.width();
    if (grey) {
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<unsigned char>(row[x]);
        return;
    }
    for (int x = 0; x < width; ++x, out += 3) {
        out[0] = static_cast<unsigned char>(row[x] >> 16);
        out[1] = static_cast<unsigned char>(row[x] >> 8);
        out[2] = static_cast<unsigned char>(row[x]);
    }
}

// The filters written: none, the byte to the left, the byte above. Readers
// undo these fastest; average and Paeth packed spectrograms 2 % smaller and
// made reading them three times slower.
enum TFilter { fNone, fSub, fUp, kFilters };

// The filter whose bytes, read as signed, sum to the least (the usual
// heuristic), judged on every 8th byte of the row.
int ChooseFilter(const unsigned char* row, const unsigned char* above, std::size_t size, std::size_t bpp)
{
    std::array<unsigned long, kFilters> cost{};
    const auto add = [&cost](int filter, int value) {
        const auto byte = static_cast<unsigned char>(value);
        cost[static_cast<std::size_t>(filter)] += byte < 128 ? byte : 256u - byte;
    };
    for (std::size_t i = 0; i < size; i += 8) {
        add(fNone, row[i]);
        add(fSub, row[i] - (i >= bpp ? row[i - bpp] : 0));
        add(fUp, row[i] - above[i]);
    }
    return static_cast<int>(std::min_element(cost.begin(), cost.end()) - cost.begin());
}

// out gets the filter byte and the filtered row; above is a row of zeros for
// the first row.
void FilterRow(const unsigned char* row, const unsigned char* above, std::size_t size, std::size_t bpp,
               unsigned char* out)
{
    const int filter = ChooseFilter(row, above, size, bpp);
    *out++ = static_cast<unsigned char>(filter);
    switch (filter) {
    case fSub: {
        const std::size_t lead = std::min(bpp, size);
        std::copy(row, row + lead, out);
        for (std::size_t i = lead; i < size; ++i)
            out[i] = static_cast<unsigned char>(row[i] - row[i - bpp]);
        break;
    }
    case fUp:
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<unsigned char>(row[i] - above[i]);
        break;
    default:
        std::copy(row, row + size, out);
    }
}

struct TBand {
    Bytes deflated;
    uLong adler = 0;
    std::size_t rawSize = 0;
};

// Rows first .. end-1 filtered and deflated as one piece of the zlib stream:
// raw deflate ending on a byte boundary (sync flush), the last one finished.
void CompressBand(const QImage& image, bool grey, int first, int end, bool last, TBand& band)
{
    const std::size_t bpp = grey ? 1 : 3;
    const std::size_t rowSize = static_cast<std::size_t>(image.width()) * bpp;
    Bytes above(rowSize, 0), row(rowSize);
    Bytes filtered((rowSize + 1) * static_cast<std::size_t>(end - first));
    if (first > 0)
        PackRow(image, first - 1, grey, above.data());
    for (int y = first; y < end; ++y) {
        PackRow(image, y, grey, row.data());
        FilterRow(row.data(), above.data(), rowSize, bpp,
                  filtered.data() + (rowSize + 1) * static_cast<std::size_t>(y - first));
        std::swap(above, row);
    }
    band.rawSize = filtered.size();
    band.adler = adler32_z(1, filtered.data(), filtered.size());

    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
        throw std::bad_alloc();
    band.deflated.resize(deflateBound(&stream, filtered.size()) + 16);
    stream.next_in = filtered.data();
    stream.avail_in = static_cast<uInt>(filtered.size());
    stream.next_out = band.deflated.data();
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool done = last ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    band.deflated.resize(stream.total_out);
    deflateEnd(&stream);
    if (!done)
        throw std::bad_alloc();
}
} // namespace

bool WritePng(const QImage& source, const std::string& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    const int width = image.width(), height = image.height();
    const std::size_t bytesPerRow = static_cast<std::size_t>(width) * 3 + 1;
    const int rowsPerBand = static_cast<int>(std::max<std::size_t>(1, kBandBytes / bytesPerRow));
    const int bands = (height + rowsPerBand - 1) / rowsPerBand;

    TThreadPool& pool = ThreadPool();
    std::vector<char> greyBands(static_cast<std::size_t>(bands));
    pool.ParallelFor(0, bands, [&](int band, int) {
        greyBands[static_cast<std::size_t>(band)] =
            RowsAreGrey(image, band * rowsPerBand, std::min(height, (band + 1) * rowsPerBand));
    });
    const bool grey = std::all_of(greyBands.begin(), greyBands.end(), [](char g) { return g != 0; });

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    file.write(reinterpret_cast<const char*>(signature), 8);
    Bytes header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, static_cast<unsigned char>(grey ? 0 : 2), 0, 0, 0});
    WriteChunk(file, "IHDR", header.data(), header.size());

    // zlib header: deflate, 32 KiB window, fastest level (check bits 0x01).
    const unsigned char zlibHeader[2] = {0x78, 0x01};
    WriteChunk(file, "IDAT", zlibHeader, 2);
    // Bands in chunks of a few per thread, each chunk written as it completes.
    std::vector<TBand> pieces(static_cast<std::size_t>(bands));
    uLong adler = 1;
    const int chunk = 2 * pool.Threads();
    pool.ParallelForInChunks(
        bands, chunk,
        [&](int band, int) {
            CompressBand(image, grey, band * rowsPerBand, std::min(height, (band + 1) * rowsPerBand), band == bands - 1,
                         pieces[static_cast<std::size_t>(band)]);
        },
        [&](int first, int end) {
            for (int b = first; b < end; ++b) {
                TBand& band = pieces[static_cast<std::size_t>(b)];
                adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawSize));
                WriteChunk(file, "IDAT", band.deflated.data(), band.deflated.size());
                Bytes().swap(band.deflated);
            }
            return static_cast<bool>(file);
        });
    Bytes trailer;
    PutBig32(trailer, static_cast<std::uint32_t>(adler));
    WriteChunk(file, "IDAT", trailer.data(), trailer.size());
    WriteChunk(file, "IEND", nullptr, 0);
    file.close();
    return static_cast<bool>(file);
}
