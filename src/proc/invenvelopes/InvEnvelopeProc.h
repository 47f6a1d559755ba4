#pragma once
// Two pictures to sound: one oscillator whose amplitude follows the magnitude
// picture and whose frequency in hertz follows the frequency picture, pixel by
// pixel like text (rows from the top, each from the left).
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
