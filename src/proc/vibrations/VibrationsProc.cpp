/*
 * Turns a picture into sound with swinging voices: the tab is read into synthesis settings, which
 * go with both signals to SynthesizeObjects, and a refusal is passed on through ShowRefusal.
 */
#include "proc/vibrations/VibrationsProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/vibrations/VibrationsSettings.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

VibrationsProc::VibrationsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                               TVibrationsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    // Process needs these derived types, so the pair is asserted as soon as the processor is
    // built.
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome VibrationsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    // A period of 0 raises the division error here, before anything is allocated.
    const TObjectSynthesisSettings settings = ReadVibrationsSettings(m_controls, m_common);
    return ShowRefusal(SynthesizeObjects(*pic, *wav, m_common.Progress, settings));
}
