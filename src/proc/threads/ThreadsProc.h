#pragma once
// Picture to sound, one voice per stroke: each column's objects sing a row
// drawn at random in proportion to its brightness, anew for every sample.
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TThreadsControls;

class ThreadsProc : public TProcessor {
public:
    // source: a PictureSignal; result: a WaveSignal.
    ThreadsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TThreadsControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TThreadsControls& m_controls;
};
