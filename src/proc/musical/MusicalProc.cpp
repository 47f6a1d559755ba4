/*
 * Checks the picture, reads the settings and hands both to SynthesizeMusical, leaving at the first
 * refusal. The result signal is passed on only in the last step, so a failure before it leaves the
 * sound as it was.
 */
#include "proc/musical/MusicalProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/kernels/PictureData.h"
#include "proc/musical/MusicalSettings.h"
#include "proc/musical/MusicalSynthesis.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

MusicalProc::MusicalProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TMusicalControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome MusicalProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    // An empty picture is refused before a control is read.
    if (std::optional<TOutcome> refused = CheckPictureData(pic->GetBitmap()))
        return ShowRefusal(*refused);
    TMusicalSettings settings;
    // A size that is not a whole number leaves by EConvertError rather than through this refusal.
    if (std::optional<TOutcome> refused = ReadMusicalSettings(m_controls, m_common, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(SynthesizeMusical(*pic, *wav, settings, m_common.Progress));
}
