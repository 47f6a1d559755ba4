#pragma once
// The fast path for the PNG files this program writes: 8-bit grey or RGB,
// not interlaced. The stream is inflated by libdeflate into the end of the
// caller's pixels, band by band side by side when it was written so, else at
// once, and unfiltered row by row from the front. When the file is of another
// kind or does not decode here, libpng reads it and says why.
#include "signals/decoder/BandInflate.h"

struct TPlainPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;
    // The data of each IDAT chunk.
    TDataSpans spans;
};

// Whether the file is of this path's kind, every chunk's checksum right and
// no critical chunk it does not know; png then tells where its data lies.
bool FindPlainPng(const std::uint8_t* data, std::size_t size, TPlainPng& png);
// png's pixels into width * height pixels 0xFFRRGGBB; false when its data
// does not decode (the pixels are then partly written).
bool DecodePlainPng(const TPlainPng& png, std::uint32_t* pixels, const TPictureTarget& target);
