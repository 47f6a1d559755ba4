#pragma once
// One picture into a grey picture of the same size through the filter of the
// page shown in the tab: Smooth, Median, Echo or Profile.
#include "proc/frame/ProcBase.h"

class MorphCoeffs;
struct TCommonControls;
struct TFilterControls;

class FilterProc : public TProcessor {
public:
    // source and result: PictureSignals. profile: the curve of the Profile page.
    FilterProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TFilterControls& controls,
               const MorphCoeffs& profile);

    TOutcome Process() override;

    // The result becomes the source and emptyResult the result, so that the
    // next run filters the last result. The signals stay the caller's.
    void UseResult(TSignalBase* emptyResult);

private:
    TCommonControls& m_common;
    TFilterControls& m_controls;
    const MorphCoeffs& m_profile;
};
