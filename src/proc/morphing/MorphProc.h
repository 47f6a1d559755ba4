#pragma once
// Two pictures into one: each result column blends the matching columns of
// the pair, weighted along the picture by the morphing curve.
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TMorphControls;
class MorphCoeffs;

class MorphProc : public TProcessor {
public:
    // source: a DblPictureSignal; result: a PictureSignal.
    MorphProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TMorphControls& controls,
              const MorphCoeffs& curve);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TMorphControls& m_controls;
    const MorphCoeffs& m_curve;
};
