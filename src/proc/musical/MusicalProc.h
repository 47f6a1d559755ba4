#pragma once
// The conversion of the "Musical" tab: its settings, then the synthesis on
// a musical scale (MusicalSynthesis.h).
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TMusicalControls;

class MusicalProc : public TProcessor {
public:
    // source: a PictureSignal; result: a WaveSignal.
    MusicalProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TMusicalControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TMusicalControls& m_controls;
};
