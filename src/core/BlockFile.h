#pragma once
// The 32-byte header of a block file ("BLOW", little-endian).
#include <cstdint>
#include <string>

struct BlockFileHeader {
    char szMagic[4];
    std::int32_t iSize;
    std::int32_t iHeaderSize;
    double dStart;
    double dStep;
    std::uint8_t eDomain;
    std::uint8_t cReserved;
};

constexpr int kBlockFileHeaderSize = 32;
// The most elements read as 0.0 beyond the end of a file (128 MiB of them);
// a file that lacks more is refused as damaged.
constexpr std::int64_t kMaxMissingBlockElements = std::int64_t(1) << 24;

// True when the file opens, 32 bytes can be read and they start with "BLOW".
bool ReadBlockHeader(const std::string& path, BlockFileHeader& header);
