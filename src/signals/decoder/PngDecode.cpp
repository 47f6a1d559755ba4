#include "signals/decoder/DecodedPicture.h"
#include "signals/decoder/PlainPngDecode.h"

#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

bool IsPngData(const std::uint8_t* data, std::size_t size)
{
    // The size is tested first, as the signature check reads eight bytes.
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, DecodedPicture& out)
{
    TPlainPng plain;
    if (FindPlainPng(data, size, plain)) {
        std::uint32_t* pixels = TargetPixels(plain.width, plain.height, size, out);
        if (!pixels)
            return false;
        if (DecodePlainPng(plain, pixels, *out.target))
            return true;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return false;
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, &png_image_free);
    image.format = PNG_FORMAT_RGB;
    std::uint32_t* pixels = TargetPixels(image.width, image.height, size, out);
    if (!pixels)
        return false;
    // Transparent parts are laid over black: silence. The RGB rows are read
    // into the end of the pixels and expanded from the front, a row at a time
    // through a copy: row y's pixels end where row y + 1's RGB bytes begin.
    const std::size_t width = image.width;
    const std::size_t count = width * image.height;
    std::uint8_t* rgb = reinterpret_cast<std::uint8_t*>(pixels + count) - 3 * count;
    png_color black = {0, 0, 0};
    if (!png_image_finish_read(&image, &black, rgb, 0, nullptr))
        return false;
    std::vector<std::uint8_t> row(3 * width);
    for (std::size_t y = 0; y < image.height; ++y) {
        std::memcpy(row.data(), rgb + 3 * width * y, row.size());
        ExpandRgb(row.data(), width, pixels + width * y);
    }
    return true;
}
