#include "signals/decoder/DecodedPicture.h"
#include "signals/decoder/PlainPngDecode.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

bool IsPngData(const std::uint8_t* data, std::size_t size)
{
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, DecodedPicture& out)
{
    if (DecodePlainPng(data, size, out))
        return true;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return false;
    image.format = PNG_FORMAT_RGB;
    unsigned char* pixels = AllocatePixels(image.width, image.height, size, out);
    if (!pixels) {
        png_image_free(&image);
        return false;
    }
    // Transparent parts are laid over black: silence.
    png_color black = {0, 0, 0};
    if (!png_image_finish_read(&image, &black, pixels, 0, nullptr)) {
        std::free(pixels);
        png_image_free(&image);
        return false;
    }
    out.pixels = pixels;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return true;
}
