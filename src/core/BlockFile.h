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

// True when the file opens, 32 bytes can be read and they start with "BLOW".
bool ReadBlockHeader(const std::string& path, BlockFileHeader& header);
