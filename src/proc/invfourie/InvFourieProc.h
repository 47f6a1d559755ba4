#pragma once
// Spectrogram to sound: each picture column is the magnitude spectrum of one
// half-overlapping block; phases are random per row and advance from column
// to column as a steady tone's would, so the blocks add up to continuous tones.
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
