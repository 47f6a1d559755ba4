#pragma once
// The sounds of the "Models" tab: one block of a model waveform or of the
// user's formula, repeated.
#include "proc/frame/Outcome.h"
#include "proc/models/ModelSettings.h"

class TProgress;
class WaveSignal;

// The blocks of the model into sound, mono at the rate truncated. Refused,
// with the sound untouched, for a size that does not fit, an argument that
// leaves no index, a formula that is too long or does not parse, a type that
// is not made, or a silent block. The noise reseeds the program-wide
// generator from the clock.
TOutcome GenerateModel(WaveSignal& sound, const TModelSettings& settings, TProgress& progress);
