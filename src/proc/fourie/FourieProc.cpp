#include "proc/fourie/FourieProc.h"

#include "core/Assert.h"
#include "proc/fourie/FourieAnalysis.h"
#include "proc/fourie/FourieSettings.h"
#include "proc/frame/CommonControls.h"
#include "signals/PictureSignal.h"
#include "signals/WaveSignal.h"

FourieProc::FourieProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TFourieControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<PictureSignal*>(Result));
}

TOutcome FourieProc::Process()
{
    const WaveSignal* wav = dynamic_cast<const WaveSignal*>(Source);
    PictureSignal* pic = dynamic_cast<PictureSignal*>(Result);
    TL_ASSERT(wav && pic);
    TFourieSettings settings;
    if (std::optional<TOutcome> refused = ReadFourieSettings(m_controls, m_common, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(AnalyseSpectrogram(*wav, *pic, settings, m_common.Progress));
}
