/*
 * Builds the spectrogram tab's controls under one parent, with the defaults an analysis starts
 * from.
 */
#include "proc/fourie/FourieControls.h"

#include "proc/frame/SizeItems.h"
#include "toolkit/FormDescription.h"

void TFourieControls::DescribeFourieControls(TControl* Parent)
{
    AddLabel(FourieSizeLabel, "FourieSizeLabel", Parent, "Size");
    // Sizes doubling from 32 put 1024 at index 5, counted from 0, matching the default rows in
    // TFourieSettings.
    AddSizeList(FourieSizes, "FourieSizes", Parent, 32, 16384).SetItemIndex(5);

    AddCheckBox(FourieLog, "FourieLog", Parent, "L&og", true);

    AddLabel(FourieRangeLabel, "FourieRangeLabel", Parent, "Range, dB");
    AddEdit(FourieRange, "FourieRange", Parent, "120");
    // The starting 120 repeats the edit's text and the default in TFourieSettings; change all
    // three together.
    AddSpinner(FourieUpDown, "FourieUpDown", Parent, FourieRange, 10, 140, 10, 120);

    AddCheckBox(FourColors, "FourColors", Parent, "Stereo input produces colo&urs", false);
    ShowHintText(FourColors, "Left and right channels are mapped to red and blue components");

    AddButton(FourieCopyBitBtn, "FourieCopyBitBtn", Parent, "Copy").SetEnabled(false);
    AddButton(FourieExtAppBitBtn, "FourieExtAppBitBtn", Parent, "Ext.App").SetEnabled(false);
}
