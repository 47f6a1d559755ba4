#pragma once
// Picture to sound on a musical scale: every row from the bottom is a sine a
// fixed fraction of an octave above the one below it, every column a slice of
// time; amplitudes glide from column to column.
#include "proc/frame/ProcBase.h"

struct TCommonControls;
struct TMusicalControls;

class MusicalProc : public TProcessor {
public:
    // source: a PictureSignal; result: a WaveSignal.
    MusicalProc(TSignalBase* source, TSignalBase* result, TCommonControls& common, TMusicalControls& controls);

    TOutcome Process() override;

private:
    TCommonControls& m_common;
    TMusicalControls& m_controls;
};
