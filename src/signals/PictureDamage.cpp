#include "signals/PictureDamage.h"

#include <cstring>

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

std::uint32_t Be32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
        static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::uint32_t Be16(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) << 8 | p[1];
}

bool IsChunkType(const std::uint8_t* p)
{
    for (int i = 0; i < 4; ++i)
        if (!((p[i] >= 'A' && p[i] <= 'Z') || (p[i] >= 'a' && p[i] <= 'z')))
            return false;
    return true;
}

std::int64_t PngDamage(const std::uint8_t* data, std::size_t size)
{
    const auto end = static_cast<std::int64_t>(size);
    std::int64_t firstData = -1;
    for (std::size_t pos = sizeof kPngSignature;;) {
        if (pos + 12 > size)
            return end;
        const std::uint32_t length = Be32(data + pos);
        const std::uint8_t* type = data + pos + 4;
        if (length > 0x7FFFFFFFu || !IsChunkType(type) ||
            (pos == sizeof kPngSignature && std::memcmp(type, "IHDR", 4) != 0))
            return static_cast<std::int64_t>(pos);
        if (pos + 12 + length > size)
            return end;
        if (PngChunkCrc(type, 4 + std::size_t(length)) != Be32(type + 4 + length))
            return static_cast<std::int64_t>(pos);
        if (std::memcmp(type, "IDAT", 4) == 0 && firstData < 0)
            firstData = static_cast<std::int64_t>(pos);
        if (std::memcmp(type, "IEND", 4) == 0)
            return firstData >= 0 ? firstData : static_cast<std::int64_t>(pos);
        pos += 12 + length;
    }
}

bool IsRestart(std::uint8_t marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

std::int64_t JpegDamage(const std::uint8_t* data, std::size_t size)
{
    const auto end = static_cast<std::int64_t>(size);
    std::int64_t firstScan = -1;
    for (std::size_t pos = 2;;) {
        if (pos + 2 > size)
            return end;
        if (data[pos] != 0xFF)
            return static_cast<std::int64_t>(pos);
        const std::uint8_t marker = data[pos + 1];
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        if (marker == 0xD9)
            return firstScan >= 0 ? firstScan : static_cast<std::int64_t>(pos);
        if (IsRestart(marker) || marker == 0x01) {
            pos += 2;
            continue;
        }
        if (pos + 4 > size)
            return end;
        const std::uint32_t length = Be16(data + pos + 2);
        if (length < 2)
            return static_cast<std::int64_t>(pos);
        if (pos + 2 + length > size)
            return end;
        const std::size_t segment = pos;
        pos += 2 + length;
        if (marker != 0xDA)
            continue;
        if (firstScan < 0)
            firstScan = static_cast<std::int64_t>(segment);
        // The coded data runs to the next marker other than a stuffed zero or a restart.
        while (pos + 1 < size && !(data[pos] == 0xFF && data[pos + 1] != 0 && !IsRestart(data[pos + 1])))
            ++pos;
        if (pos + 1 >= size)
            return end;
    }
}

} // namespace

std::int64_t FirstDamagedByte(const std::uint8_t* data, std::size_t size)
{
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0)
        return PngDamage(data, size);
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8)
        return JpegDamage(data, size);
    return 0;
}

std::uint32_t PngChunkCrc(const std::uint8_t* p, std::size_t n)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}
