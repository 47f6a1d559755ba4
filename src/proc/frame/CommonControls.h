#pragma once
// The controls under the previews that every conversion may read: the
// intensity polarity toggle and the progress bar.
#include "proc/frame/BarProgress.h"
#include "toolkit/Buttons.h"
#include "toolkit/RangeControls.h"

struct TCommonControls {
    // Down: white is the loudest; up: pictures are written and read as negatives.
    TSpeedButton SpeedButton1;
    TProgressBar ProgressBar1;
    // The bar and Esc, as kernels report to them.
    TBarProgress Progress{ProgressBar1};

    // Names, hints and initial states, with Parent as the parent of both.
    void DescribeCommonControls(TControl* Parent);
};
