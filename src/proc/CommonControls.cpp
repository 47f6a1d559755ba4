/*
 * Names, parents and presets the speed button and progress bar that the conversions share; a
 * button that is not down makes both transforms work on a negative.
 */
#include "proc/CommonControls.h"

void TCommonControls::DescribeCommonControls(TControl* Parent)
{
    SpeedButton1.SetName("SpeedButton1");
    SpeedButton1.SetParent(Parent);
    SpeedButton1.SetGroupIndex(1);
    SpeedButton1.SetAllowAllUp(true);
    SpeedButton1.SetDown(true);
    SpeedButton1.SetHint("White colour corresponds to the highest sound intensity");
    SpeedButton1.SetShowHint(true);

    ProgressBar1.SetName("ProgressBar1");
    ProgressBar1.SetParent(Parent);
    ProgressBar1.SetAlign(alBottom);
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(100);
    ProgressBar1.SetStep(1);
}
