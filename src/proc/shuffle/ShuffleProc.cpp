/*
 * Joins the tab to the fragment shuffler: Process reads the controls into settings, then passes
 * both signals and the progress bar on. A refusal from either stage goes out through ShowRefusal.
 */
#include "proc/shuffle/ShuffleProc.h"

#include "core/Assert.h"
#include "proc/frame/CommonControls.h"
#include "proc/shuffle/ShuffleFragments.h"
#include "proc/shuffle/ShuffleSettings.h"
#include "signals/WaveSignal.h"

ShuffleProc::ShuffleProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TShuffleControls& controls)
    : TProcessor(source, result), m_common(common), m_controls(controls)
{
    TL_ASSERT(dynamic_cast<WaveSignal*>(Source));
    TL_ASSERT(dynamic_cast<WaveSignal*>(Result));
}

TOutcome ShuffleProc::Process()
{
    WaveSignal* source = dynamic_cast<WaveSignal*>(Source);
    WaveSignal* result = dynamic_cast<WaveSignal*>(Result);
    TL_ASSERT(source && result);
    TShuffleSettings settings;
    // Returning here keeps negative lengths and granularity away from the shuffler, which converts
    // them to sample counts without a sign check.
    if (std::optional<TOutcome> refused = ReadShuffleSettings(m_controls, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(ShuffleFragments(*source, *result, settings, m_common.Progress));
}
