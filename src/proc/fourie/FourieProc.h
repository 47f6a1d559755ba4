#pragma once
// The "Fourie" tab's conversion: its settings read from the tab, then the
// analysis of the sound into a spectrogram (FourieAnalysis.h).
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TFourieControls;

class FourieProc : public TProcessor {
public:
    // source: a WaveSignal (a StereoWaveSignal gives red and blue); result: a PictureSignal.
    FourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TFourieControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TFourieControls& m_controls;
};
