#pragma once
// A sound made of random fragments of another: each fragment's length and
// start are drawn from the program-wide generator.
#include "proc/frame/Outcome.h"
#include "proc/shuffle/ShuffleSettings.h"

class TProgress;
class WaveSignal;

// The shuffled sound of source into result, mono at the source's rate, the
// progress in hundredths of the result. Refused, with the result untouched,
// for a longest fragment of at most one sample (silently), a result shorter
// than a sample or longer than the largest WAV file, or a source without
// samples.
TOutcome ShuffleFragments(const WaveSignal& source, WaveSignal& result, const TShuffleSettings& settings,
                          TProgress& progress);
