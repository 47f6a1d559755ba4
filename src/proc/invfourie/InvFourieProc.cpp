/*
 * Runs one conversion from a spectrogram picture to a sound. Process checks the picture, fills the
 * settings from the tab and the common controls, and passes both signals to SynthesiseInvFourie,
 * with ShowRefusal applied to each outcome.
 */
#include "proc/invfourie/InvFourieProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/invfourie/InvFourieSettings.h"
#include "proc/invfourie/InvFourieSynthesis.h"
#include "proc/kernels/PictureData.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

InvFourieProc::InvFourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                             TInvFourieControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome InvFourieProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    // A wrong signal type is a programming error here, not a refusal as in InvEnvelopeProc.
    TL_ASSERT(wav && pic);
    // An empty picture is refused before a control is read.
    if (std::optional<TOutcome> refused = CheckPictureData(pic->GetBitmap()))
        return ShowRefusal(*refused);
    // Complete only when the reader returns no refusal, so the synthesis must not run before that
    // test.
    TInvFourieSettings settings;
    if (std::optional<TOutcome> refused = ReadInvFourieSettings(m_controls, m_common, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(SynthesiseInvFourie(*pic, *wav, settings, m_common.Progress));
}
