#pragma once
// The fast path for the PNG files this program writes: 8-bit grey or RGB,
// not interlaced. The whole stream is inflated at once by libdeflate and
// unfiltered in place. False when the file is of another kind or does not
// decode here; libpng then reads it and says why.
#include "signals/decoder/DecodedPicture.h"

bool DecodePlainPng(const std::uint8_t* data, std::size_t size, DecodedPicture& out);
