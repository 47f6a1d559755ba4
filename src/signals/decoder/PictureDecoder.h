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
// A piece of the decoder's work; it throws nothing.
typedef void (*TPictureJobFn)(void* job, int index);
// Runs run(job, i) for every i of 0 .. count-1, side by side where it can,
// and returns when all have run.
typedef void (*TPictureParallelFn)(void* context, int count, TPictureJobFn run, void* job);

// What the decoder asks of its caller; parallel may be null (one piece
// after the other).
struct TPictureTarget {
    TPicturePixelsFn pixels;
    TPictureParallelFn parallel;
    void* context;
};

// Decodes the size bytes of a picture file (PNG or JPEG) into the pixels that
// target->pixels gives, as 0xFFRRGGBB; they are asked for once, after the
// header is read. Returns 0 on success. kPictureTooLarge: the picture has
// more than kMaxPicturePixels, its size is in width and height, no pixels
// were asked for. Any other result leaves width and height untouched, and the
// pixels, if asked for, hold nothing of use.
TL_DECODER_EXPORT int tl_decode_picture(const unsigned char* data, std::size_t size, const TPictureTarget* target,
                                        int* width, int* height);

typedef int (*TDecodePictureFn)(const unsigned char*, std::size_t, const TPictureTarget*, int*, int*);
}

inline constexpr int kPictureTooLarge = 3;

inline constexpr const char* kDecodePictureSymbol = "tl_decode_picture";

// Pictures above kMaxPicturePixels, or with more pixels per byte of their file
// than any real compression gives, are refused before anything is allocated.
inline constexpr std::size_t kMaxPixelsPerFileByte = 16384;
