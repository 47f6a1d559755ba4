#include "signals/decoder/BandInflate.h"

#include "signals/decoder/DecodedPicture.h"

#include <libdeflate.h>
#include <zlib.h>

#include <atomic>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint8_t kSyncFlush[4] = {0x00, 0x00, 0xFF, 0xFF};
// An empty stored block marked final: it ends a band cut off after its sync flush.
constexpr std::uint8_t kFinalBlock[5] = {0x01, 0x00, 0x00, 0xFF, 0xFF};

std::uint32_t Big32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Deflate with a window of at most 32 KiB and no preset dictionary.
bool IsZlibHeader(const std::uint8_t* h)
{
    return (h[0] & 0x0F) == 8 && (h[0] >> 4) <= 7 && (h[1] & 0x20) == 0 && (h[0] * 256 + h[1]) % 31 == 0;
}

bool EndsOnSyncFlush(const std::pair<const std::uint8_t*, std::size_t>& span)
{
    return span.second >= sizeof kSyncFlush &&
        std::memcmp(span.first + span.second - sizeof kSyncFlush, kSyncFlush, sizeof kSyncFlush) == 0;
}

// One band inflated alone into at most room bytes at out, every byte of it
// read; the bytes made, or 0 when it does not inflate so.
std::size_t InflateBand(const std::pair<const std::uint8_t*, std::size_t>& span, bool last, std::uint8_t* out,
                        std::size_t room)
{
    std::vector<std::uint8_t> input(span.first, span.first + span.second);
    if (!last)
        input.insert(input.end(), kFinalBlock, kFinalBlock + sizeof kFinalBlock);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    std::size_t read = 0, made = 0;
    if (!inflater ||
        libdeflate_deflate_decompress_ex(inflater.get(), input.data(), input.size(), out, room, &read, &made) !=
            LIBDEFLATE_SUCCESS ||
        read != input.size())
        return 0;
    return made;
}

} // namespace

bool InflateBands(const TDataSpans& spans, std::uint8_t* raw, std::size_t rawSize, const TPictureTarget& target)
{
    if (spans.size() < 4 || spans.front().second != 2 || spans.back().second != 4 || !IsZlibHeader(spans.front().first))
        return false;
    const std::size_t bands = spans.size() - 2;
    for (std::size_t b = 1; b < bands; ++b)
        if (!EndsOnSyncFlush(spans[b]))
            return false;
    // The first band gives the size of every band but the last, which holds the rest.
    const std::size_t size = InflateBand(spans[1], false, raw, rawSize);
    if (size == 0 || size > rawSize / (bands - 1))
        return false;
    const std::size_t lastSize = rawSize - (bands - 1) * size;
    if (lastSize == 0)
        return false;

    std::vector<std::uint32_t> checksums(bands);
    checksums[0] = static_cast<std::uint32_t>(libdeflate_adler32(1, raw, size));
    std::atomic<bool> inflated{true};
    auto inflate = [&](int index) {
        const std::size_t b = static_cast<std::size_t>(index) + 1;
        const bool last = b == bands - 1;
        const std::size_t expected = last ? lastSize : size;
        std::uint8_t* out = raw + b * size;
        try {
            if (InflateBand(spans[b + 1], last, out, expected) == expected)
                checksums[b] = static_cast<std::uint32_t>(libdeflate_adler32(1, out, expected));
            else
                inflated = false;
        } catch (...) {
            inflated = false;
        }
    };
    RunJobs(target, static_cast<int>(bands - 1), inflate);
    if (!inflated)
        return false;
    uLong checksum = checksums[0];
    for (std::size_t b = 1; b < bands; ++b)
        checksum = adler32_combine(checksum, checksums[b], static_cast<z_off_t>(b == bands - 1 ? lastSize : size));
    return checksum == Big32(spans.back().first);
}
