/*
 * Runs the filter chosen in the tab: check the source picture, read the active page, then let
 * FilterPicture draw into the result. UseResult rewires the two signals between runs so that
 * filters can be chained.
 */
#include "proc/filters/FilterProc.h"

#include "core/Assert.h"
#include "proc/filters/FilterSettings.h"
#include "proc/filters/PictureFilters.h"
#include "proc/frame/CommonControls.h"
#include "proc/kernels/PictureData.h"
#include "signals/PictureSignal.h"

FilterProc::FilterProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TFilterControls& controls,
                       const MorphCoeffs& profile)
    : TProcessor(source, result), m_common(common), m_controls(controls), m_profile(profile)
{}

void FilterProc::UseResult(TSignalBase* emptyResult)
{
    // Result must be handed over before it is overwritten. The old source pointer is dropped here
    // without being deleted.
    Source = Result;
    Result = emptyResult;
}

TOutcome FilterProc::Process()
{
    PictureSignal* src = dynamic_cast<PictureSignal*>(Source);
    PictureSignal* res = dynamic_cast<PictureSignal*>(Result);
    TL_ASSERT(src && res);
    // An empty picture is refused before a control is read.
    if (std::optional<TOutcome> refused = CheckPictureData(src->GetBitmap()))
        return ShowRefusal(*refused);
    TFilterSettings settings;
    // The controls are passed as modifiable because smoothing coefficients out of range are
    // corrected in their edits.
    if (std::optional<TOutcome> refused = ReadFilterSettings(m_controls, settings))
        return ShowRefusal(*refused);
    return ShowRefusal(FilterPicture(*src, *res, settings, m_profile, m_common.Progress));
}
