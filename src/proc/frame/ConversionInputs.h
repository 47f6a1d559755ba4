#pragma once
// Everything a conversion may read besides its source and result. Every
// member is a reference: building the record without one does not compile.
#include "proc/frame/ConversionWindow.h"
#include "proc/kernels/MorphCoeffs.h"

// Every tab's controls and the common ones (TabTable.h).
struct TControlSets;

struct TConversionInputs {
    TControlSets& Controls;
    TConversionWindow& Window;
    // The coefficient curves of the "Morphing" tab and of the "Profile" filter.
    const MorphCoeffs& MorphCurve;
    const MorphCoeffs& ProfileCurve;
};
