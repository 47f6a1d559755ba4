/*
 * Runs the tab's conversion in two stages, settings and then sound, with the outcome of either
 * returned through ShowRefusal. A refusal in the first stage means GenerateModel is not called.
 */
#include "proc/models/ModelsProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/models/ModelGenerator.h"
#include "proc/models/ModelSettings.h"
#include "signals/WaveSignal.h"

ModelsProc::ModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TModelsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    // Only the result is checked, since a generator has no source.
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome ModelsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(wav);
    TModelSettings settings;
    if (std::optional<TOutcome> refused = ReadModelSettings(m_controls, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(GenerateModel(*wav, settings, m_common.Progress));
}
