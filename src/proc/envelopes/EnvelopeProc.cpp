/*
 * Runs one conversion: the signals are cast to their concrete types, the tab is read into
 * settings, and the analysis draws into the result, with each later outcome passed through
 * ShowRefusal.
 */
#include "proc/envelopes/EnvelopeProc.h"

#include "core/Assert.h"
#include "proc/envelopes/EnvelopeAnalysis.h"
#include "proc/envelopes/EnvelopeSettings.h"
#include "proc/frame/CommonControls.h"
#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"

EnvelopeProc::EnvelopeProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                           TEnvelopeControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<PictureSignal*>(Result));
}

TOutcome EnvelopeProc::Process()
{
    const WaveSignal* wav = dynamic_cast<const WaveSignal*>(Source);
    DblPictureSignal* pictures = dynamic_cast<DblPictureSignal*>(Result);
    // A plain PictureSignal satisfies the constructor's assertion but ends here, with an empty
    // refusal and before a control is read.
    if (!wav || !pictures)
        return TOutcome::Refused({});
    TEnvelopeSettings settings;
    if (std::optional<TOutcome> refused = ReadEnvelopeSettings(m_controls, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(AnalyseEnvelopes(*wav, *pictures, settings, m_common.Progress));
}
