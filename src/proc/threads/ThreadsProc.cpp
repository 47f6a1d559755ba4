/*
 * Turns a picture into sound by reading the tab into synthesis settings and handing them, with
 * both signals, to SynthesizeObjects.
 */
#include "proc/threads/ThreadsProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/threads/ThreadsSettings.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

ThreadsProc::ThreadsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TThreadsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<PictureSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome ThreadsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Source);
    TL_ASSERT(wav && pic);
    // The settings are read before the synthesis starts, so a block size that does not convert
    // throws while the result is still untouched.
    const TObjectSynthesisSettings settings = ReadThreadsSettings(m_controls, m_common);
    return ShowRefusal(SynthesizeObjects(*pic, *wav, m_common.Progress, settings));
}
