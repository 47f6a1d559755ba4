#pragma once
// What a BMP file's headers claim, read before any pixel memory is taken.
#include <cstdint>

class TRegularFile;

struct TBmpClaim {
    long long width = 0;
    long long height = 0;
    // Run-length coded: the file's size does not bound the pixels.
    bool compressed = false;
    // Uncompressed: offset of the pixels plus the bytes their rows take.
    long long bytesNeeded = 0;
};

// False when the file does not start with BMP headers we know; the reader
// then decides on its own.
bool ReadBmpClaim(const TRegularFile& file, TBmpClaim& claim);

// The offset of the first header field a reader cannot take, or the file's
// size when the headers or the pixels end early; -1 when the headers hold.
std::int64_t FirstBadBmpByte(const TRegularFile& file);

// Where the pixels begin, as the file header says.
std::int64_t BmpPixelOffset(const TRegularFile& file);
