/*
 * Sets up the spectrum tab's controls with their starting values, which FourieProc::Process reads
 * as texts and check states when it runs.
 */
#include "proc/FourieControls.h"

#include "proc/SizeItems.h"
#include "toolkit/FormDescription.h"

void TFourieControls::DescribeFourieControls(TControl* Parent)
{
    AddLabel(FourieSizeLabel, "FourieSizeLabel", Parent, "Size");

    Place(FourieSizes, "FourieSizes", Parent).SetStyle(csDropDownList);
    AddPowerOfTwoSizes(FourieSizes.Items(), 32, 16384);
    // Doubling from 32, item 5 is 1024, which Process analyses in blocks of 2048 samples.
    FourieSizes.SetItemIndex(5);

    AddCheckBox(FourieLog, "FourieLog", Parent, "L&og", true);

    AddLabel(FourieRangeLabel, "FourieRangeLabel", Parent, "Range, dB");
    AddEdit(FourieRange, "FourieRange", Parent, "120");

    Place(FourieUpDown, "FourieUpDown", Parent);
    FourieUpDown.SetMin(10);
    FourieUpDown.SetMax(140);
    FourieUpDown.SetIncrement(10);
    // Equal to the edit's text, so both start at 120.
    FourieUpDown.SetPosition(120);
    FourieUpDown.SetAssociate(&FourieRange);

    AddCheckBox(FourColors, "FourColors", Parent, "Stereo input produces colo&urs", false);
    ShowHintText(FourColors, "Left and right channels are mapped to red and blue components");
}
