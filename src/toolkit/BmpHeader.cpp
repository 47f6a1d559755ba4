/*
 * Reads at most the first 54 bytes of a file and its length, and works out the picture size it
 * claims and the bytes its rows would take. Numbers are put together byte by byte, low byte first,
 * whatever the machine's own order. Only after a true result may the claim be used.
 */
#include "toolkit/BmpHeader.h"

#include "toolkit/PictureLimits.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kRle8 = 1, kRle4 = 2;

std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) { return U16(p) | (U16(p + 2) << 16); }
std::int32_t S32(const unsigned char* p) { return static_cast<std::int32_t>(U32(p)); }

} // namespace

bool ReadBmpClaim(const std::string& path, TBmpClaim& claim, long long& fileSize)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    unsigned char h[kFileHeaderSize + 40] = {};
    // A file with the 12-byte info header may be shorter than the buffer; got later shows which
    // header was read whole.
    const std::size_t got = std::fread(h, 1, sizeof h, file);
    const bool sized = fseeko(file, 0, SEEK_END) == 0;
    fileSize = sized ? static_cast<long long>(ftello(file)) : -1;
    std::fclose(file);
    if (!sized || got < kFileHeaderSize + kCoreHeaderSize || h[0] != 'B' || h[1] != 'M')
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
        // The sign of the height only tells the row order, so it is dropped. The 64-bit absolute
        // value also holds for the lowest 32-bit number.
        claim.height = std::llabs(S32(info + 8));
        bits = U16(info + 14);
        compression = U32(info + 16);
    } else {
        return false;
    }
    claim.compressed = compression == kRle8 || compression == kRle4;
    // A picture that is too large returns true with bytesNeeded not computed, so the caller has to
    // test the size first.
    if (claim.width <= 0 || IsTooLargePicture(claim.width, claim.height))
        return claim.width > 0;
    // Rows are padded to 32 bits: 3 pixels of 24 bits make 72 bits, hence 12 bytes.
    const long long rowBytes = (claim.width * bits + 31) / 32 * 4;
    claim.bytesNeeded = static_cast<long long>(U32(h + 10)) + rowBytes * claim.height;
    return true;
}
