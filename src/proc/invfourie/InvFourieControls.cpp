/*
 * Builds the tab's controls in layout order and gives them the starting values that
 * ReadInvFourieSettings reads. Several values here have a partner elsewhere: the phase items
 * follow TPhase, and the iteration bounds are those checked on reading.
 */
#include "proc/invfourie/InvFourieControls.h"

#include "proc/frame/SizeItems.h"
#include "toolkit/FormDescription.h"

void TInvFourieControls::DescribeInvFourieControls(TControl* Parent)
{
    AddLabel(InvFourieSizeLabel, "InvFourieSizeLabel", Parent, "Size");
    // Index 5 is the sixth item: doubling from 32 makes it 1024, the default of
    // TInvFourieSettings::rows.
    AddSizeList(InvFourieSizes, "InvFourieSizes", Parent, 32, 16384).SetItemIndex(5);

    AddCheckBox(InvFourieLog, "InvFourieLog", Parent, "L&og", true);

    AddLabel(InvFourieRangeLabel, "InvFourieRangeLabel", Parent, "Range, dB");
    AddEdit(InvFourieRange, "InvFourieRange", Parent, "60");
    // Shares the starting value 60 with the edit it serves, as the default range in the settings
    // does.
    AddSpinner(InvFourieUpDown, "InvFourieUpDown", Parent, InvFourieRange, 10, 100, 10, 60);

    AddLabel(InvFourieSamplingLabel, "InvFourieSamplingLabel", Parent, "Sampling, Hz");
    AddEdit(InvFourieSampling, "InvFourieSampling", Parent, "44100");

    AddLabel(InvFourieTransposeLabel, "InvFourieTransposeLabel", Parent, "&Transpose, Hz");
    AddEdit(InvFourieTransposeEdit, "InvFourieTransposeEdit", Parent, "0");
    ShowHintText(InvFourieTransposeEdit, "Spectrum shift");

    AddCheckBox(InvFourStereo, "InvFourStereo", Parent, "Colo&urs produce stereo output", false);
    ShowHintText(InvFourStereo, "Red and Blue components produce stereo output");

    AddCheckBox(InFourColors, "InFourColors", Parent, "Gre&en distorts", false).SetVisible(false);

    AddLabel(InvFouriePhaseLabel, "InvFouriePhaseLabel", Parent, "&Phase");
    // The order must stay that of TPhase, because the chosen index is compared with
    // phReconstructed. Index 0 starts the tab with random phases, for which the iterations are not
    // read.
    AddList(InvFouriePhase, "InvFouriePhase", Parent, {"Random", "Reconstructed"}).SetItemIndex(0);
    ShowHintText(InvFouriePhase, "Reconstructed: phases that make the sound's spectrogram match the picture");

    AddLabel(InvFourieIterationsLabel, "InvFourieIterationsLabel", Parent, "Iterations");
    AddEdit(InvFourieIterations, "InvFourieIterations", Parent, "32");
    // The bounds 1 and 1000 are repeated in ReadInvFourieSettings, which checks the edit's value;
    // change both together.
    AddSpinner(InvFourieIterationsUpDown, "InvFourieIterationsUpDown", Parent, InvFourieIterations, 1, 1000, 1, 32);

    AddButton(PasteBtn, "PasteBtn", Parent, "Paste");
    AddButton(InvFourieCopyBitBtn, "InvFourieCopyBitBtn", Parent, "Copy").SetVisible(false);
    InvFourieCopyBitBtn.SetEnabled(false);
    AddButton(InvFourieExtAppBitBtn, "InvFourieExtAppBitBtn", Parent, "Ext.App").SetEnabled(false);
}
