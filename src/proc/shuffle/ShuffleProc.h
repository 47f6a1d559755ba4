#pragma once
// The conversion of the "Shuffle" tab: its settings, then fragments of random
// length from random places of the source laid end to end (ShuffleFragments.h).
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
