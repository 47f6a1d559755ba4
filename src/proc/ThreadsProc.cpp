/*
 * Gathers the choices on its tab into a TObjectSynthesisSettings and returns what
 * SynthesizeObjects makes of picture, sound and settings. The constructor asserts the types of
 * source and result on which the casts in Process depend. The controls are held by reference and
 * read anew in each Process, so they must outlive this object, and a changed control counts from
 * the next run.
 */
#include "proc/ThreadsProc.h"

#include "core/Assert.h"
#include "core/Numbers.h"
#include "proc/CommonControls.h"
#include "proc/ObjectSynthesis.h"
#include "proc/ThreadsControls.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

ThreadsProc::ThreadsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                         TThreadsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

bool ThreadsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    TObjectSynthesisSettings settings;
    settings.blockSize = StrToInt(m_controls.ThreadSizes.Text());
    // Rows by block and the random choice are fixed for this processor, not read from a control.
    settings.rowsByBlock = true;
    settings.choice = rcRandom;
    settings.colours = m_controls.ThreadColorCheckBox.Checked();
    settings.quint = m_controls.ThreadQuintCheckBox.Checked();
    settings.snap = m_controls.ThreadSnapCheckBox.Checked();
    settings.show = m_controls.ThreadShowCheckBox.Checked();
    settings.negative = !m_common.SpeedButton1.Down();
    settings.rate = ReadFloat(m_controls.ThreadSampleEdit.Text());
    settings.freqTemplate = SmoothingTemplate(m_controls.ThreadFreqBar.Position());
    settings.ampTemplate = SmoothingTemplate(m_controls.ThreadAmplBar.Position());
    return SynthesizeObjects(*pic, *wav, m_common, settings);
}
