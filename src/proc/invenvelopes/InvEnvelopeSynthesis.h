#pragma once
// Two pictures back to a sound: every pixel, counted like text, is pack
// samples of a cosine whose amplitude is the magnitude picture's intensity
// and whose frequency the frequency picture's intensity sets between the
// lowest and the highest; the phase runs on from pixel to pixel.
#include "proc/frame/Outcome.h"
#include "proc/invenvelopes/InvEnvelopeSettings.h"

class TBitmap;
class TProgress;
class WaveSignal;

// The sound of the two pictures into sound; the frequency picture is read
// from its start again where it is the shorter. Refused, with the sound
// untouched, for a picture without pixels or a silent sound ("Empty data!")
// or a sound longer than a signal holds. Esc keeps the sound at its full
// length, the samples not made silent.
TOutcome SynthesizeInvEnvelopes(const TBitmap* magnitudes, const TBitmap* frequencies, WaveSignal& sound,
                                const TInvEnvelopeSettings& settings, TProgress& progress);
