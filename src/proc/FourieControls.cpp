#include "proc/FourieControls.h"

#include "proc/SizeItems.h"

void TFourieControls::DescribeFourieControls(TControl* Parent)
{
    FourieSizeLabel.SetName("FourieSizeLabel");
    FourieSizeLabel.SetParent(Parent);
    FourieSizeLabel.SetCaption("Size");

    FourieSizes.SetName("FourieSizes");
    FourieSizes.SetParent(Parent);
    FourieSizes.SetStyle(csDropDownList);
    AddPowerOfTwoSizes(FourieSizes.Items(), 32, 16384);
    FourieSizes.SetItemIndex(5);

    FourieLog.SetName("FourieLog");
    FourieLog.SetParent(Parent);
    FourieLog.SetCaption("L&og");
    FourieLog.SetChecked(true);

    FourieRangeLabel.SetName("FourieRangeLabel");
    FourieRangeLabel.SetParent(Parent);
    FourieRangeLabel.SetCaption("Range, dB");

    FourieRange.SetName("FourieRange");
    FourieRange.SetParent(Parent);
    FourieRange.SetText("120");

    FourieUpDown.SetName("FourieUpDown");
    FourieUpDown.SetParent(Parent);
    FourieUpDown.SetMin(10);
    FourieUpDown.SetMax(140);
    FourieUpDown.SetIncrement(10);
    FourieUpDown.SetPosition(120);
    FourieUpDown.SetAssociate(&FourieRange);

    FourColors.SetName("FourColors");
    FourColors.SetParent(Parent);
    FourColors.SetCaption("Stereo input produces colo&urs");
    FourColors.SetHint("Left and right channels are mapped to red and blue components");
    FourColors.SetShowHint(true);
}
