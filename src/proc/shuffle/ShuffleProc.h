#pragma once
// Sound to sound: fragments of random length taken from random places of the
// source, laid end to end until the result has its length.
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TShuffleControls;

class ShuffleProc : public TProcessor {
public:
    // source and result: WaveSignals.
    ShuffleProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TShuffleControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TShuffleControls& m_controls;
};
