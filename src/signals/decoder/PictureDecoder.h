#pragma once
// The C interface of the picture decoder module, opened at run time.
#include "toolkit/PictureLimits.h"

#include <cstddef>

#define TL_DECODER_EXPORT __attribute__((visibility("default")))

extern "C" {

// Decodes the size bytes of a picture file (PNG or JPEG) into 8-bit RGB
// pixels, rows from the top, 3 * width bytes a row. Returns 0 on success;
// the pixels are then released with tl_free_picture. kPictureTooLarge: the picture has more than
// kMaxPicturePixels, its size is in width and height, pixels is untouched.
// Any other result leaves the outputs untouched.
TL_DECODER_EXPORT int tl_decode_picture_data(const unsigned char* data, std::size_t size, unsigned char** pixels,
                                             int* width, int* height);
TL_DECODER_EXPORT void tl_free_picture(unsigned char* pixels);

typedef int (*TDecodePictureFn)(const unsigned char*, std::size_t, unsigned char**, int*, int*);
typedef void (*TFreePictureFn)(unsigned char*);
}

inline constexpr int kPictureTooLarge = 3;

inline constexpr const char* kDecodePictureSymbol = "tl_decode_picture_data";
inline constexpr const char* kFreePictureSymbol = "tl_free_picture";

// Pictures above kMaxPicturePixels, or with more pixels per byte of their file
// than any real compression gives, are refused before anything is allocated.
inline constexpr std::size_t kMaxPixelsPerFileByte = 16384;
