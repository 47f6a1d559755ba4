#pragma once
// What a BMP file's headers claim, read before any pixel memory is taken.
#include <string>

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
bool ReadBmpClaim(const std::string& path, TBmpClaim& claim, long long& fileSize);
