/*
 * Sets up the controls of the picture-to-sound conversion with their starting values.
 * InvFourieProc::Process reads the texts and check states anew at each run; the up-down is not
 * read there and only serves the range edit.
 */
#include "proc/InvFourieControls.h"

#include "proc/SizeItems.h"

void TInvFourieControls::DescribeInvFourieControls(TControl* Parent)
{
    InvFourieSizeLabel.SetName("InvFourieSizeLabel");
    InvFourieSizeLabel.SetParent(Parent);
    InvFourieSizeLabel.SetCaption("Size");

    InvFourieSizes.SetName("InvFourieSizes");
    InvFourieSizes.SetParent(Parent);
    InvFourieSizes.SetStyle(csDropDownList);
    AddPowerOfTwoSizes(InvFourieSizes.Items(), 32, 16384);
    // Item 5 of 32, 64, 128 and so on is 1024 frequency rows, giving frames of 2048 samples.
    InvFourieSizes.SetItemIndex(5);

    InvFourieLog.SetName("InvFourieLog");
    InvFourieLog.SetParent(Parent);
    InvFourieLog.SetCaption("L&og");
    InvFourieLog.SetChecked(true);

    InvFourieRangeLabel.SetName("InvFourieRangeLabel");
    InvFourieRangeLabel.SetParent(Parent);
    InvFourieRangeLabel.SetCaption("Range, dB");

    InvFourieRange.SetName("InvFourieRange");
    InvFourieRange.SetParent(Parent);
    InvFourieRange.SetText("60");

    InvFourieUpDown.SetName("InvFourieUpDown");
    InvFourieUpDown.SetParent(Parent);
    InvFourieUpDown.SetMin(10);
    InvFourieUpDown.SetMax(100);
    InvFourieUpDown.SetIncrement(10);
    // Kept equal to the edit's text "60" and within the limits 10 to 100.
    InvFourieUpDown.SetPosition(60);
    InvFourieUpDown.SetAssociate(&InvFourieRange);

    InvFourieSamplingLabel.SetName("InvFourieSamplingLabel");
    InvFourieSamplingLabel.SetParent(Parent);
    InvFourieSamplingLabel.SetCaption("Sampling, Hz");

    InvFourieSampling.SetName("InvFourieSampling");
    InvFourieSampling.SetParent(Parent);
    InvFourieSampling.SetText("44100");

    InvFourieTransposeLabel.SetName("InvFourieTransposeLabel");
    InvFourieTransposeLabel.SetParent(Parent);
    InvFourieTransposeLabel.SetCaption("&Transpose, Hz");

    InvFourieTransposeEdit.SetName("InvFourieTransposeEdit");
    InvFourieTransposeEdit.SetParent(Parent);
    // Process shifts by whole rows, truncated toward zero: at 44100 Hz and size 1024 a row is
    // 44100 / 2048 = 21.5 Hz, so 100 Hz moves 4 rows.
    InvFourieTransposeEdit.SetText("0");
    InvFourieTransposeEdit.SetHint("Spectrum shift");
    InvFourieTransposeEdit.SetShowHint(true);

    InvFourStereo.SetName("InvFourStereo");
    InvFourStereo.SetParent(Parent);
    // Takes effect only when the result is a stereo signal; otherwise one channel is made from the
    // intensity.
    InvFourStereo.SetCaption("Colo&urs produce stereo output");
    InvFourStereo.SetHint("Red and Blue components produce stereo output");
    InvFourStereo.SetShowHint(true);

    InFourColors.SetName("InFourColors");
    InFourColors.SetParent(Parent);
    InFourColors.SetCaption("Gre&en distorts");
    InFourColors.SetVisible(false);
}
