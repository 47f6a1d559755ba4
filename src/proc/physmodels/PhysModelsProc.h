#pragma once
// A generator: a sound made from nothing but its tab's parameters.
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TPhysModelsControls;

// A plucked string: a noise burst circulating in a smoothed delay line.
class PhysModelsProc : public TProcessor {
public:
    // result: a WaveSignal; there is no source.
    PhysModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TPhysModelsControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TPhysModelsControls& m_controls;
};
