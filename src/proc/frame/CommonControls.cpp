/*
 * Places the polarity button and the progress bar on their parent and gives them their starting
 * states.
 */
#include "proc/frame/CommonControls.h"

#include "toolkit/FormDescription.h"

void TCommonControls::DescribeCommonControls(TControl* Parent)
{
    Place(SpeedButton1, "SpeedButton1", Parent);
    // A group that allows all up makes the button a toggle.
    SpeedButton1.SetGroupIndex(1);
    SpeedButton1.SetAllowAllUp(true);
    SpeedButton1.SetDown(true);
    ShowHintText(SpeedButton1, "White colour corresponds to the highest sound intensity");

    Place(ProgressBar1, "ProgressBar1", Parent);
    ProgressBar1.SetAlign(alBottom);
    ProgressBar1.SetMin(0);
    ProgressBar1.SetMax(100);
    ProgressBar1.SetStep(1);
}
