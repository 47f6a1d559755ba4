#pragma once
// "Inverse Fourie" with phases reconstructed from the picture's magnitudes:
// rounds of synthesis and analysis from the random phases on. A long
// picture is done in chunks of columns that fit a working store of an eighth
// of the sound (at most the kept-values limit), each chunk going on from the
// last frame of the one before.
#include "proc/frame/Outcome.h"

#include <optional>

class TColumnMagnitudes;
class TProgress;
class WaveSignal;

struct TReconstructedSound {
    int n;
    int width;
    int channels;
    int iterations;
    int rate;
};

// Fills wav with n * width samples per channel. Esc ends the rounds: the
// chunk under way keeps its last whole round, later chunks have none, and
// stopped tells how much of the sound had every round.
void SynthesiseReconstructed(const TReconstructedSound& sound, const TColumnMagnitudes& magnitudes, WaveSignal& wav,
                             TProgress& progress, std::optional<TStopPoint>& stopped);
