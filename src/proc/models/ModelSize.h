#pragma once
// The size of a generated sound: N samples per block, R blocks.
#include "proc/frame/Outcome.h"

#include <optional>

// The refusal (plain box) when N or R is below 1 or the N x R samples would
// not fit in a 16-bit mono WAV file.
std::optional<TOutcome> CheckModelSize(int N, int R);

// Samples between two steps of the progress bar, and the steps of a block.
int ModelProgressStride(int N);
int ModelProgressSteps(int N);
