#pragma once
// Sound to spectrogram: half-overlapping blocks become picture columns, the
// bins of each block's spectrum its pixels, the lowest frequency at the
// bottom; a stereo sound's left channel red, its right one blue.
#include "proc/fourie/FourieSettings.h"
#include "proc/frame/Outcome.h"

class PictureSignal;
class TProgress;
class WaveSignal;

// The spectrogram of sound into picture, one progress unit a block in each
// of two passes. Refused, with the picture untouched, for a sound shorter
// than a block ("Not enough data: ...", for the plain box) or a silent one
// ("Empty data!"). Esc keeps the columns of the blocks analysed.
TOutcome AnalyseSpectrogram(const WaveSignal& sound, PictureSignal& picture, const TFourieSettings& settings,
                            TProgress& progress);
