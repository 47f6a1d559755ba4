#pragma once
// The zlib stream of a PNG written in bands, as this program writes it: the
// stream's two-byte header in a chunk of its own, then a chunk for each band
// of raw deflate that ends on a sync flush (the last band final) and refers
// to nothing before it, then the four-byte checksum. The bands are inflated
// side by side through the target's parallel function.
#include "signals/decoder/PictureDecoder.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

using TDataSpans = std::vector<std::pair<const std::uint8_t*, std::size_t>>;

// The stream whose pieces lie in spans, into exactly rawSize bytes at raw,
// its checksum right. False for a stream of another shape or one that does
// not decode so; raw then holds nothing of use.
bool InflateBands(const TDataSpans& spans, std::uint8_t* raw, std::size_t rawSize, const TPictureTarget& target);
