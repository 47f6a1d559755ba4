#pragma once
// The column walk shared by the two object syntheses: every column is cut
// into objects, each object continues the one it overlaps in the previous
// column, and sings one voice whose row is picked anew for every sample.
#include "proc/frame/Outcome.h"
#include "proc/objects/PictureObjects.h"

class PictureSignal;
class TCheckBox;
class TComboBox;
class TEdit;
class TProgress;
class TTrackBar;
class WaveSignal;
struct TCommonControls;

enum TRowChoice {
    rcRandom, // a row drawn in proportion to its value
    rcSweep, // a row swept between the object's edges
};

struct TObjectSynthesisSettings {
    int blockSize = 1024; // samples per column
    bool rowsByBlock = true; // only the top blockSize rows are read, one column lasting as many samples
    TRowChoice choice = rcRandom;
    float sweepStep = 0.0f; // radians per sample of the sweep
    float rate = 44100.0f;
    bool snap = false;
    bool colours = true;
    bool quint = false;
    bool show = false;
    bool negative = false; // the objects and their values come from the negative
    Filter ampTemplate;
    Filter freqTemplate;
};

// The controls both tabs share, read in this order: the block size (strict
// integer), the options, the polarity, the rate and the two smoothing bars.
TObjectSynthesisSettings ReadObjectSettings(const TComboBox& sizes, const TCheckBox& colours, const TCheckBox& quint,
                                            const TCheckBox& snap, const TCheckBox& show, const TCommonControls& common,
                                            const TEdit& rate, const TTrackBar& freqBar, const TTrackBar& amplBar);

// Renders the picture into sound. Refused, with the result untouched, with
// "Empty data!" for a picture without pixels or a silent sound, or with the
// range or length refusal; Esc keeps the columns done.
TOutcome SynthesizeObjects(PictureSignal& picture, WaveSignal& sound, TProgress& progress,
                           const TObjectSynthesisSettings& settings);
