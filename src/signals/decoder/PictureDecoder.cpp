/*
 * Turns a picture file in memory into pixels that the caller's target supplies. tl_decode_picture
 * checks its arguments and picks the PNG or the JPEG decoder; TargetPixels bounds the size before
 * asking the target for memory. The result is 0 for success, 1 for bad arguments, 2 for a failed
 * decode, or kPictureTooLarge.
 */
#include "signals/decoder/PictureDecoder.h"

#include "signals/decoder/DecodedPicture.h"

std::uint32_t* TargetPixels(long width, long height, std::size_t fileSize, DecodedPicture& out)
{
    if (out.pixels)
        return width == out.width && height == out.height ? out.pixels : nullptr;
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
    // A picture too big for its file is refused before memory is asked for; dividing the pixel
    // count avoids the overflow that multiplying fileSize could bring.
    if (pixels / kMaxPixelsPerFileByte > fileSize)
        return nullptr;
    out.pixels = out.target->pixels(out.target->context, static_cast<int>(width), static_cast<int>(height));
    if (out.pixels) {
        out.width = static_cast<int>(width);
        out.height = static_cast<int>(height);
    }
    return out.pixels;
}

void ExpandRgb(const std::uint8_t* rgb, std::size_t count, std::uint32_t* out)
{
    // Bytes 0x12, 0x34, 0x56 become 0xFF123456.
    for (std::size_t i = 0; i < count; ++i, rgb += 3)
        out[i] = 0xFF000000u | std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
}

extern "C" int tl_decode_picture(const unsigned char* data, std::size_t size, const TPictureTarget* target, int* width,
                                 int* height)
{
    if (!data || size == 0 || !target || !target->pixels || !width || !height)
        return 1;
    DecodedPicture picture;
    picture.target = target;
    const bool ok = IsPngData(data, size) ? DecodePng(data, size, picture) : DecodeJpeg(data, size, picture);
    // Width and height are reported for this refusal too, so the caller learns the size; other
    // failures leave both unwritten.
    if (!ok && picture.tooLarge) {
        *width = picture.width;
        *height = picture.height;
        return kPictureTooLarge;
    }
    if (!ok)
        return 2;
    *width = picture.width;
    *height = picture.height;
    return 0;
}
