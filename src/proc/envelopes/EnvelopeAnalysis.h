#pragma once
// Sound to two pictures through the analytic signal of half-overlapping
// frames: the magnitude envelope and the instantaneous frequency in hertz,
// time running along the rows like text.
#include "proc/envelopes/EnvelopeSettings.h"
#include "proc/frame/Outcome.h"

class DblPictureSignal;
class TProgress;
class WaveSignal;

// The magnitude picture into the first of pictures, the frequency picture
// into the second, one progress unit a frame and then a row. Refused, with
// the pictures untouched, for fewer than two hops ("Not enough data: ...")
// or a silent sound ("Empty data!"), both for the plain box. Esc keeps the
// rows done, the rest black.
TOutcome AnalyseEnvelopes(const WaveSignal& sound, DblPictureSignal& pictures, const TEnvelopeSettings& settings,
                          TProgress& progress);
