#pragma once
// Sound to sound by convolution with a short sound, the window.
#include "core/Block.h"
#include "proc/frame/Outcome.h"

#include <optional>

class TProgress;
class WaveSignal;

// The block of blockSize samples of sound, cut at multiples of blockSize,
// whose deviation from its mean is the largest (the first of equals), as
// values divided by the format's full scale; none when the sound is shorter
// than one block.
std::optional<Block> LoudestBlock(const WaveSignal& sound, int blockSize);

// The source convolved with window into result, as long as the source and at
// its rate, in 100 progress units. Refused silently, the result untouched,
// for an empty source, a silent window or a silent result; Esc keeps what the
// part done gives.
TOutcome ConvolveSound(const WaveSignal& source, WaveSignal& result, const Block& window, TProgress& progress);
