/*
 * Reads and writes Blocks as a 32-byte header followed by 8-byte doubles. Numbers are packed and
 * unpacked byte by byte, so the file layout depends neither on the byte order of the machine nor
 * on padding in the header struct. Reading checks the header, works out how many elements are
 * wanted and how many the file holds, and fills a temporary block. The target block changes only
 * after all of that has succeeded.
 */
#include "core/BlockFile.h"

#include "core/Block.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

namespace {

std::int32_t GetInt32(const unsigned char* p)
{
    // Each byte is widened to unsigned first, so that shifting the top one by 24 cannot overflow a
    // signed int.
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

double GetDouble(const unsigned char* p)
{
    std::uint64_t bits = 0;
    // Starts at p[7], the most significant byte, and shifts the others in below it.
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | p[i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PutInt32(unsigned char* p, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

void PutDouble(unsigned char* p, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

} // namespace

bool ReadBlockHeader(const std::string& path, BlockFileHeader& header)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char bytes[kBlockFileHeaderSize];
    // A file shorter than 32 bytes fails here too, and header is then left untouched.
    if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes) || std::memcmp(bytes, "BLOW", 4) != 0)
        return false;
    std::memcpy(header.szMagic, bytes, 4);
    header.iSize = GetInt32(bytes + 4);
    header.iHeaderSize = GetInt32(bytes + 8);
    header.dStart = GetDouble(bytes + 12);
    header.dStep = GetDouble(bytes + 20);
    header.eDomain = bytes[28];
    header.cReserved = bytes[29];
    return true;
}

bool Block::ReadFromFile(const std::string& path, int iStart, int iCount)
{
    BlockFileHeader header;
    if (!ReadBlockHeader(path, header) || iStart < 0 || header.iHeaderSize < 0)
        return false;
    if (!std::isfinite(header.dStart) || !std::isfinite(header.dStep))
        return false;
    // Opened at its end, so that tellg gives the file size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::int64_t fileSize = file ? static_cast<std::int64_t>(file.tellg()) : -1;
    if (fileSize < 0)
        return false;
    // The header size comes from the file, so a longer header is skipped. The sum is 64-bit
    // because 8 * iStart can exceed an int.
    const std::int64_t offset = header.iHeaderSize + std::int64_t(8) * iStart;
    // A start beyond the end of the file gives 0, not a negative count.
    const std::int64_t available = std::max<std::int64_t>(0, (fileSize - offset) / 8);
    const std::int64_t count = iCount < 0 ? std::int64_t(header.iSize) - iStart : iCount;
    // With a 32-byte header, iSize = 30, iStart = 10 and a file of 192 bytes, the offset is 112,
    // count is 20 and present is 10; the last 10 elements stay 0.0.
    const std::int64_t present = std::min(count, available);
    if (count <= 0 || count - present > kMaxMissingBlockElements)
        return false;

    Block read(static_cast<int>(count));
    if (present > 0) {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(present) * 8);
        file.seekg(offset);
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Only whole doubles that actually arrived are decoded; after a short read the rest keep
        // their zeros.
        const std::int64_t got = file.gcount() / 8;
        for (std::int64_t i = 0; i < got; ++i) {
            const double value = GetDouble(bytes.data() + 8 * i);
            if (!std::isfinite(value))
                return false;
            read.m_pData[i] = value;
        }
    }
    // The old elements move into the temporary and are freed with it.
    std::swap(m_iSize, read.m_iSize);
    std::swap(m_pData, read.m_pData);
    // Must come before the fields from the file are set, as it would overwrite them.
    ResetHeader();
    m_dStart = header.dStart;
    m_dStep = header.dStep;
    m_eDomain = static_cast<TDomain>(header.eDomain);
    m_cReserved = header.cReserved;
    return true;
}

bool Block::WriteToFile(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    // The bytes not set below, 30 and 31, are written as zeros.
    unsigned char header[kBlockFileHeaderSize] = {'B', 'L', 'O', 'W'};
    PutInt32(header + 4, m_iSize);
    PutInt32(header + 8, kBlockFileHeaderSize);
    PutDouble(header + 12, m_dStart);
    PutDouble(header + 20, m_dStep);
    header[28] = m_eDomain;
    header[29] = m_cReserved;
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(m_iSize) * 8);
    for (int i = 0; i < m_iSize; ++i)
        PutDouble(bytes.data() + 8 * i, m_pData[i]);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write error that shows only then is still seen by fail().
    file.close();
    return !file.fail();
}
