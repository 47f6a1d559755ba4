#pragma once
// What the "Threads" tab asks of the object synthesis (ObjectSynthesis.h).
#include "proc/objects/ObjectSynthesis.h"

struct TCommonControls;
struct TThreadsControls;

// The tab's controls into settings: the block size a strict integer
// (EConvertError naming the control); the top blockSize rows are read and
// every voice draws its row at random.
TObjectSynthesisSettings ReadThreadsSettings(const TThreadsControls& controls, const TCommonControls& common);
