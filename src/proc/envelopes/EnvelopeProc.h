#pragma once
// Sound to two pictures through the analytic signal of half-overlapping
// frames: the magnitude envelope and the instantaneous frequency in hertz,
// time running along the rows like text.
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
