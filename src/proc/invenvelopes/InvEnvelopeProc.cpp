/*
 * Runs one conversion from a pair of pictures to a sound. Process casts the two signals, reads the
 * settings from the controls, checks the magnitude picture and hands all of it to
 * SynthesizeInvEnvelopes. Each outcome after the casts passes through ShowRefusal.
 */
#include "proc/invenvelopes/InvEnvelopeProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/frame/ConversionWindow.h"
#include "proc/invenvelopes/InvEnvelopeSettings.h"
#include "proc/invenvelopes/InvEnvelopeSynthesis.h"
#include "proc/kernels/PictureData.h"
#include "signals/DblPictureSignal.h"
#include "signals/WaveSignal.h"

InvEnvelopeProc::InvEnvelopeProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                                 TInvEnvelopeControls& controls, TConversionWindow& window)
    : TProcessor(source, result), m_common(common), m_controls(controls), m_window(window)
{
    // Weaker than what Process needs: a plain PictureSignal passes here and is refused there with
    // an empty message.
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome InvEnvelopeProc::Process()
{
    DblPictureSignal* pictures = dynamic_cast<DblPictureSignal*>(Source);
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    if (!pictures || !wav)
        return TOutcome::Refused({});
    const TWaitCursor waiting(m_window);
    TInvEnvelopeSettings settings;
    if (std::optional<TOutcome> refused = ReadInvEnvelopeSettings(m_controls, settings))
        return ShowRefusal(*refused);
    const TBitmap* magnitudes = pictures->Picture(true);
    if (std::optional<TOutcome> refused = CheckPictureData(magnitudes))
        return ShowRefusal(*refused);
    // Not checked here, since the synthesis checks both pictures before it reads a pixel.
    const TBitmap* frequencies = pictures->Picture(false);
    return ShowRefusal(SynthesizeInvEnvelopes(magnitudes, frequencies, *wav, settings, m_common.Progress));
}
