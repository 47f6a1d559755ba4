#pragma once
// The sound of the "Physical Models" tab: one block of a plucked string,
// repeated.
#include "proc/frame/Outcome.h"
#include "proc/physmodels/PhysModelSettings.h"

class TProgress;
class WaveSignal;

// The blocks into sound, mono at the rate truncated; the progress bar is
// shown, never advanced. Refused, with the sound untouched, for a carrier
// whose delay line would be too long or a size that does not fit. The burst
// is drawn from the program-wide generator; a silent block leaves zeros.
TOutcome PluckedSound(WaveSignal& sound, const TPhysModelSettings& settings, TProgress& progress);
