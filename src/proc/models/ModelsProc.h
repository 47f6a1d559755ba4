#pragma once
// A generator: a sound made from nothing but its tab's parameters.
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TModelsControls;

// A sine, triangle, rectangle, noise or formula block, repeated.
class ModelsProc : public TProcessor {
public:
    // result: a WaveSignal; there is no source.
    ModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TModelsControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TModelsControls& m_controls;
};
