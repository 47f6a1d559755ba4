#pragma once
// What the "Vibrations" tab asks of the object synthesis (ObjectSynthesis.h).
#include "proc/objects/ObjectSynthesis.h"

struct TCommonControls;
struct TVibrationsControls;

// The tab's controls into settings: the block size and the period strict
// integers (EConvertError naming the control); every row is read and every
// voice sweeps between its object's edges, half a period from edge to edge.
// A period of 0 raises the division error.
TObjectSynthesisSettings ReadVibrationsSettings(const TVibrationsControls& controls, const TCommonControls& common);
