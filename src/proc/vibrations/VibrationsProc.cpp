#include "proc/vibrations/VibrationsProc.h"

#include "core/Assert.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "proc/frame/CommonControls.h"
#include "proc/objects/ObjectSynthesis.h"
#include "proc/frame/ControlReader.h"
#include "proc/vibrations/VibrationsControls.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

#include <numbers>

VibrationsProc::VibrationsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                               TVibrationsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome VibrationsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    const TVibrationsControls& c = m_controls;
    TObjectSynthesisSettings settings =
        ReadObjectSettings(c.VibrSizes, c.VibrColorCheckBox, c.VibrQuintCheckBox, c.VibrSnapCheckBox,
                           c.VibrShowCheckBox, m_common, c.VibrSamplingEdit, c.VibrFreqBar, c.VibrAmplBar);
    settings.rowsByBlock = false;
    settings.choice = rcSweep;
    // A period of 0 raises the division error here, before anything is allocated.
    settings.sweepStep = static_cast<float>(MDiv(std::numbers::pi, ControlInt(c.VibrPeriodEdit)));
    return ShowRefusal(SynthesizeObjects(*pic, *wav, m_common.Progress, settings));
}
