#include "signals/decoder/PictureDecoder.h"

#include "signals/decoder/DecodedPicture.h"

#include <cstdlib>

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
    if (pixels / kMaxPixelsPerFileByte > fileSize)
        return nullptr;
    return static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(width) * height * 3));
}

extern "C" int tl_decode_picture_data(const unsigned char* data, std::size_t size, unsigned char** pixels, int* width,
                                      int* height)
{
    if (!data || size == 0 || !pixels || !width || !height)
        return 1;
    DecodedPicture picture;
    const bool ok = IsPngData(data, size) ? DecodePng(data, size, picture) : DecodeJpeg(data, size, picture);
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

extern "C" void tl_free_picture(unsigned char* pixels)
{
    std::free(pixels);
}
