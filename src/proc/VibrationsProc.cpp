/*
 * Turns a picture into sound through SynthesizeObjects, with a sweep as the way of choosing.
 * Process copies the tab's controls into a fresh TObjectSynthesisSettings, adds the fixed choices
 * and a step worked out from the period, and returns what the synthesis returns. Its casts depend
 * on the signal types asserted in the constructor.
 */
#include "proc/VibrationsProc.h"

#include "core/Assert.h"
#include "core/MathPolicy.h"
#include "core/Numbers.h"
#include "proc/CommonControls.h"
#include "proc/ObjectSynthesis.h"
#include "proc/VibrationsControls.h"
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

bool VibrationsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    TObjectSynthesisSettings settings;
    settings.blockSize = StrToInt(m_controls.VibrSizes.Text());
    settings.rowsByBlock = false;
    // The sweep needs a step, set below to pi over the period, so that as many steps as the period
    // add up to pi: a period of 4 gives about 0.785.
    settings.choice = rcSweep;
    // A period of 0 raises the division error here, before anything is allocated.
    settings.sweepStep = static_cast<float>(MDiv(std::numbers::pi, StrToInt(m_controls.VibrPeriodEdit.Text())));
    settings.colours = m_controls.VibrColorCheckBox.Checked();
    settings.quint = m_controls.VibrQuintCheckBox.Checked();
    settings.snap = m_controls.VibrSnapCheckBox.Checked();
    settings.show = m_controls.VibrShowCheckBox.Checked();
    // True while the button is up, hence the inversion.
    settings.negative = !m_common.SpeedButton1.Down();
    settings.rate = ReadFloat(m_controls.VibrSamplingEdit.Text());
    settings.freqTemplate = SmoothingTemplate(m_controls.VibrFreqBar.Position());
    settings.ampTemplate = SmoothingTemplate(m_controls.VibrAmplBar.Position());
    return SynthesizeObjects(*pic, *wav, m_common, settings);
}
