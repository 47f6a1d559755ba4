#pragma once
// Convolve by the FFT: the same outputs (within the rounding of either way),
// the callback called at the same indexes, and a stop leaves the elements from
// the stopping index on as they were.
#include "core/BlockUtils.h"

void FastConvolve(Block& block, const Block& kernel, ConvolveCallback callback, void* userValue, int nCalls);
