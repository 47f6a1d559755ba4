#pragma once
// Where a PNG or JPEG file that failed to decode stops making sense.
#include <cstddef>
#include <cstdint>

// The offset of the first chunk (PNG) or marker segment (JPEG) that is broken,
// the file's size when the data ends early, else where the image data begins.
std::int64_t FirstDamagedByte(const std::uint8_t* data, std::size_t size);

// The checksum of a PNG chunk: its type and data.
std::uint32_t PngChunkCrc(const std::uint8_t* typeAndData, std::size_t size);
