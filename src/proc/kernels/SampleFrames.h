#pragma once
// Frames of a sound loaded into blocks for analysis.
#include <cstdint>

class Block;

// One channel's samples from first on, every channels-th value, into the
// block, less their mean (summed exactly as integers).
void LoadWithoutMean(Block& block, const std::int16_t* first, int channels);
// The same with the samples' sum known.
void LoadWithoutMean(Block& block, const std::int16_t* first, int channels, std::int64_t sum);
