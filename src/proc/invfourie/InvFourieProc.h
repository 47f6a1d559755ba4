#pragma once
// The "Inverse Fourie" tab's conversion: its settings read from the tab, then
// the synthesis of the picture's sound (InvFourieSynthesis.h).
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TInvFourieControls;

class InvFourieProc : public TProcessor {
public:
    // source: a PictureSignal; result: a WaveSignal (a StereoWaveSignal for stereo output).
    InvFourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TInvFourieControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TInvFourieControls& m_controls;
};
