/*
 * Judges a BMP file by its first bytes, before any pixels are decoded. ReadBmpClaim turns the
 * headers into a picture size and a byte count; FirstBadBmpByte checks field after field and asks
 * ReadBmpClaim last whether uncompressed rows fit in the file. Both take the 12-byte info header
 * with 16-bit sizes as well as longer ones with 32-bit sizes.
 */
#include "toolkit/BmpHeader.h"

#include "core/RegularFile.h"
#include "toolkit/PictureLimits.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

std::uint32_t U16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}
std::uint32_t U32(const unsigned char* p)
{
    // U16 returns an unsigned value, so the shift cannot overflow a signed int. The bytes 36 00 01
    // 00 give 0x00010036.
    return U16(p) | (U16(p + 2) << 16);
}
std::int32_t S32(const unsigned char* p)
{
    return static_cast<std::int32_t>(U32(p));
}

} // namespace

bool ReadBmpClaim(const TRegularFile& file, TBmpClaim& claim)
{
    unsigned char h[kFileHeaderSize + 40] = {};
    const std::size_t got = file.ReadAt(0, h, sizeof h);
    if (got < kFileHeaderSize + kCoreHeaderSize || h[0] != 'B' || h[1] != 'M')
        return false;
    const unsigned char* info = h + kFileHeaderSize;
    const std::uint32_t infoSize = U32(info);
    long long bits, compression = 0;
    if (infoSize == kCoreHeaderSize) {
        claim.width = U16(info + 4);
        claim.height = U16(info + 6);
        bits = U16(info + 10);
    } else if (infoSize >= 40 && got == sizeof h) {
        claim.width = S32(info + 4);
        // A negative height marks rows stored from the top down; only the count matters here. The
        // 64-bit llabs also holds the magnitude of the lowest 32-bit value.
        claim.height = std::llabs(S32(info + 8));
        bits = U16(info + 14);
        compression = U32(info + 16);
    } else {
        return false;
    }
    claim.compressed = compression == kRle8 || compression == kRle4;
    // An oversized picture returns true with bytesNeeded left as it was, before the products below
    // could overflow; a width of zero or less returns false.
    if (claim.width <= 0 || IsTooLargePicture(claim.width, claim.height))
        return claim.width > 0;
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits make 72 bits, (72 + 31) / 32 = 3
    // words, 12 bytes.
    const long long rowBytes = (claim.width * bits + 31) / 32 * 4;
    claim.bytesNeeded = static_cast<long long>(U32(h + 10)) + rowBytes * claim.height;
    return true;
}

std::int64_t FirstBadBmpByte(const TRegularFile& file)
{
    const std::int64_t size = file.Size();
    unsigned char h[kFileHeaderSize + 40] = {};
    const std::size_t got = file.ReadAt(0, h, sizeof h);
    if (got < kFileHeaderSize + 4)
        return size;
    const unsigned char* info = h + kFileHeaderSize;
    const std::uint32_t infoSize = U32(info);
    constexpr std::uint32_t kInfoSizes[] = {kCoreHeaderSize, 40, 52, 56, 64, 108, 124};
    if (std::find(std::begin(kInfoSizes), std::end(kInfoSizes), infoSize) == std::end(kInfoSizes))
        return kFileHeaderSize;
    // Must come before the fields are read: past it, those used below lie within the file.
    if (kFileHeaderSize + static_cast<std::int64_t>(infoSize) > size)
        return size;
    const bool core = infoSize == kCoreHeaderSize;
    // Offsets in the file of width, height, planes and bits per pixel.
    const int widthAt = kFileHeaderSize + 4, heightAt = core ? widthAt + 2 : widthAt + 4;
    // The short header gives offsets 18, 20, 22 and 24; the longer ones give 18, 22, 26 and 28,
    // with compression at 30.
    const int planesAt = core ? heightAt + 2 : heightAt + 4, bitsAt = planesAt + 2, compressionAt = bitsAt + 2;
    const long long width = core ? U16(h + widthAt) : S32(h + widthAt);
    const long long height = core ? U16(h + heightAt) : S32(h + heightAt);
    const std::uint32_t bits = U16(h + bitsAt);
    const std::uint32_t compression = core ? 0 : U32(h + compressionAt);
    if (width <= 0)
        return widthAt;
    if (height == 0)
        return heightAt;
    if (U16(h + planesAt) != 1)
        return planesAt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return bitsAt;
    const bool compressionFits = compression == 0 || (compression == kRle8 && bits == 8) ||
        (compression == kRle4 && bits == 4) ||
        ((compression == kBitFields || compression == kAlphaBitFields) && (bits == 16 || bits == 32));
    if (!compressionFits)
        return compressionAt;
    const std::int64_t pixelsAt = U32(h + 10);
    // The pixels may not start inside the headers; 10 is where the file header keeps their offset.
    if (pixelsAt < kFileHeaderSize + static_cast<std::int64_t>(infoSize))
        return 10;
    if (pixelsAt >= size)
        return size;
    TBmpClaim claim;
    if (ReadBmpClaim(file, claim) && !claim.compressed && claim.bytesNeeded > size)
        return size;
    return -1;
}

std::int64_t BmpPixelOffset(const TRegularFile& file)
{
    unsigned char h[kFileHeaderSize] = {};
    // A file shorter than the file header gives 0.
    return file.ReadAt(0, h, sizeof h) == sizeof h ? U32(h + 10) : 0;
}
