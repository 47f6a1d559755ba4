#pragma once
// The scales beside a preview: a time axis in seconds under it for a sound or
// a spectrogram, a frequency axis in hertz left of it for a spectrogram.
#include "toolkit/ZoomSpan.h"

class TImage;
class TSignalBase;

struct TPreviewSpans {
    double Seconds = 0.0; // 0: no time axis
    double Hertz = 0.0; // 0: no frequency axis
};

// A sound's duration; a picture's duration and top frequency when it carries
// the scales of an analysis (pictures of other producers carry 1 and 1).
TPreviewSpans PreviewSpans(TSignalBase* signal);

// Redraws both axes at their controls' sizes for the part of spans a view
// shows; the frequency axis is shown only while there is one. No spans leave them blank.
void DrawViewAxes(const TPreviewSpans& spans, const TViewPart& part, TImage& timeAxis, TImage& freqAxis);
// The same for the signal's preview and the part of it that shows.
void DrawPreviewAxes(TSignalBase* signal, TImage& timeAxis, TImage& freqAxis);
