/*
 * Connects the tab to the plucked string generator: Process reads the settings, then lets
 * PluckedSound fill the result signal. Both outcomes pass through ShowRefusal.
 */
#include "proc/physmodels/PhysModelsProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/physmodels/PhysModelSettings.h"
#include "proc/physmodels/PluckedSound.h"
#include "signals/WaveSignal.h"

PhysModelsProc::PhysModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common,
                               TPhysModelsControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    // The result has to be a WaveSignal, as Process dereferences the cast pointer.
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome PhysModelsProc::Process()
{
    WaveSignal* wav = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(wav);
    TPhysModelSettings settings;
    // Returning here leaves the result signal untouched.
    if (std::optional<TOutcome> refused = ReadPhysModelSettings(m_controls, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(PluckedSound(*wav, settings, m_common.Progress));
}
