/*
 * Reads a picture file whole, picks a decoder by its first bytes and passes the pixels out through
 * a C interface. The decoders call back into AllocatePixels, which applies the size limits for
 * both. The result tells an unreadable file or null argument (1) from undecodable data (2) and an
 * oversized picture.
 */
#include "signals/decoder/PictureDecoder.h"

#include "signals/decoder/DecodedPicture.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    bool ok = fseeko(file, 0, SEEK_END) == 0;
    const off_t size = ok ? ftello(file) : -1;
    // An empty file fails here, as does one whose size could not be found, since size is then -1.
    ok = size > 0 && fseeko(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok;
}

} // namespace

unsigned char* AllocatePixels(long width, long height, std::size_t fileSize, DecodedPicture& out)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    if (IsTooLargePicture(width, height)) {
        // Both fit an int: every decoder's sizes do.
        out.width = static_cast<int>(width);
        out.height = static_cast<int>(height);
        out.tooLarge = true;
        return nullptr;
    }
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Dividing avoids the overflow a product could have. By this test a 1000-byte file may hold up
    // to 16400383 pixels.
    if (pixels / kMaxPixelsPerFileByte > fileSize)
        return nullptr;
    return static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(width) * height * 3));
}

extern "C" int tl_decode_picture(const char* path, unsigned char** pixels, int* width, int* height)
{
    std::vector<std::uint8_t> bytes;
    if (!path || !pixels || !width || !height || !ReadWholeFile(path, bytes))
        return 1;
    DecodedPicture picture;
    // Data without the PNG signature is taken for JPEG, whose decoder then rejects anything else.
    const bool ok = IsPngData(bytes.data(), bytes.size()) ? DecodePng(bytes.data(), bytes.size(), picture)
                                                           : DecodeJpeg(bytes.data(), bytes.size(), picture);
    if (!ok && picture.tooLarge) {
        *width = picture.width;
        *height = picture.height;
        return kPictureTooLarge;
    }
    if (!ok)
        return 2;
    *pixels = picture.pixels;
    *width = picture.width;
    *height = picture.height;
    return 0;
}

// The pixels come from this module's malloc, so its own free releases them.
extern "C" void tl_free_picture(unsigned char* pixels) { std::free(pixels); }
