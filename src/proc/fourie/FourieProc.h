#pragma once
// Sound to spectrogram: half-overlapping blocks become picture columns, the
// bins of each block's spectrum its pixels, the lowest frequency at the bottom.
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
