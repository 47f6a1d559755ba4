#pragma once
// Decoders of the module: a file's bytes to an RGB buffer from malloc.
#include <cstddef>
#include <cstdint>

struct DecodedPicture {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Refused above kMaxPicturePixels; width and height are then its size.
    bool tooLarge = false;
};

bool IsPngData(const std::uint8_t* data, std::size_t size);
bool DecodePng(const std::uint8_t* data, std::size_t size, DecodedPicture& out);
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, DecodedPicture& out);
// The pixel buffer for a picture of this size decoded from fileSize bytes, or
// null when it is refused; one above the bound is marked as such in out.
unsigned char* AllocatePixels(long width, long height, std::size_t fileSize, DecodedPicture& out);
