#pragma once
// The conversion of the "Envelopes" tab: its settings, then the analysis
// into a magnitude and a frequency picture (EnvelopeAnalysis.h).
#include "proc/frame/ProcBase.h"

struct TEnvelopeControls;
struct TCommonControls;

class EnvelopeProc : public TProcessor {
public:
    // source: a WaveSignal; result: a PictureSignal, which must be a
    // DblPictureSignal for a result: magnitude first, frequency second.
    EnvelopeProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TEnvelopeControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TEnvelopeControls& m_controls;
};
