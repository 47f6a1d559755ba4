#pragma once
// The conversion of the "Inverse Envelopes" tab: its settings, then the
// synthesis from a magnitude and a frequency picture (InvEnvelopeSynthesis.h).
#include "proc/frame/ProcBase.h"

class TConversionWindow;
struct TCommonControls;
struct TInvEnvelopeControls;

class InvEnvelopeProc : public TProcessor {
public:
    // source: a PictureSignal, which must be a DblPictureSignal (magnitude
    // first, frequency second) for a result; result: a WaveSignal. The window
    // shows the wait cursor while a run lasts.
    InvEnvelopeProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TInvEnvelopeControls& controls,
                    TConversionWindow& window);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TInvEnvelopeControls& m_controls;
    TConversionWindow& m_window;
};
