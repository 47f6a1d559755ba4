#pragma once
// Picture to sound, one voice per stroke: each column's objects sing a row
// that swings between their edges with a period set in samples.
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TVibrationsControls;

class VibrationsProc : public TProcessor {
public:
    // source: a PictureSignal; result: a WaveSignal.
    VibrationsProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TVibrationsControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TVibrationsControls& m_controls;
};
