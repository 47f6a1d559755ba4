#pragma once
// The C interface of the picture decoder module, opened at run time.
#include "toolkit/PictureLimits.h"

#include <cstddef>
#include <cstdint>

#define TL_DECODER_EXPORT __attribute__((visibility("default")))

extern "C" {

// The caller's pixels for a picture of width x height: width * height 32-bit
// pixels, rows from the top, one after the other; null when it has none.
typedef std::uint32_t* (*TPicturePixelsFn)(void* context, int width, int height);

// Decodes the size bytes of a picture file (PNG or JPEG) into the pixels that
// pixels(context, width, height) gives, as 0xFFRRGGBB; pixels is asked once,
// after the header is read. Returns 0 on success. kPictureTooLarge: the
// picture has more than kMaxPicturePixels, its size is in width and height,
// pixels was not asked. Any other result leaves width and height untouched,
// and the pixels, if asked, hold nothing of use.
TL_DECODER_EXPORT int tl_decode_picture(const unsigned char* data, std::size_t size, TPicturePixelsFn pixels,
                                        void* context, int* width, int* height);

typedef int (*TDecodePictureFn)(const unsigned char*, std::size_t, TPicturePixelsFn, void*, int*, int*);
}

inline constexpr int kPictureTooLarge = 3;

inline constexpr const char* kDecodePictureSymbol = "tl_decode_picture";

// Pictures above kMaxPicturePixels, or with more pixels per byte of their file
// than any real compression gives, are refused before anything is allocated.
inline constexpr std::size_t kMaxPixelsPerFileByte = 16384;
