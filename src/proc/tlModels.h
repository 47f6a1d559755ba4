#pragma once
// The two generators: sounds made from nothing but their tab's parameters.
#include "proc/ProcBase.h"

struct TCommonControls;
struct TModelsControls;
struct TPhysModelsControls;

// A sine, triangle, rectangle, noise or formula block, repeated.
class ModelsProc : public TProcessor {
public:
    // result: a WaveSignal; there is no source.
    ModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TModelsControls& controls);

    bool Process() override;

private:
    TCommonControls& m_common;
    TModelsControls& m_controls;
};

// A plucked string: a noise burst circulating in a smoothed delay line.
class PhysModelsProc : public TProcessor {
public:
    // result: a WaveSignal; there is no source.
    PhysModelsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TPhysModelsControls& controls);

    bool Process() override;

private:
    TCommonControls& m_common;
    TPhysModelsControls& m_controls;
};
