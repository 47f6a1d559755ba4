#pragma once
// Picture to sound on a musical scale: every row from the bottom is a sine a
// fixed fraction of an octave above the one below it, every column a slice of
// time; amplitudes glide from column to column.
#include "proc/frame/Outcome.h"
#include "proc/musical/MusicalSettings.h"

class PictureSignal;
class TProgress;
class WaveSignal;

// The sound of picture into sound, one progress unit a column. Refused, with
// the sound untouched, for a picture without pixels ("Empty data!") or a
// sound longer than a signal holds. Esc keeps the sound at its full length,
// the columns not made silent.
TOutcome SynthesizeMusical(PictureSignal& picture, WaveSignal& sound, const TMusicalSettings& settings,
                           TProgress& progress);
