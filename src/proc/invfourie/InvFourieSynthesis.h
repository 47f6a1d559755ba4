#pragma once
// Spectrogram to sound: each picture column is the magnitude spectrum of one
// half-overlapping frame; phases are random per row and advance from column
// to column as a steady tone's would, so the frames add up to continuous
// tones, or they are reconstructed from the magnitudes in rounds.
#include "proc/frame/Outcome.h"
#include "proc/invfourie/InvFourieSettings.h"

class PictureSignal;
class TProgress;
class WaveSignal;

// The sound of picture into sound, n samples a column and channel, one
// progress unit a column and channel in each of the passes; stereo only
// when the settings ask for it and sound is a StereoWaveSignal. Refused,
// with the sound untouched, for a picture without pixels. Esc keeps the
// columns made: the sound ends with the last of the left channel's, the rest
// of the right channel silent.
TOutcome SynthesiseInvFourie(PictureSignal& picture, WaveSignal& sound, const TInvFourieSettings& settings,
                             TProgress& progress);
