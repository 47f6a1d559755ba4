/*
 * Builds the tab's controls under one parent with their starting values, from which
 * ReadEnvelopeSettings later takes block size, pack and the two frequencies.
 */
#include "proc/envelopes/EnvelopeControls.h"

#include "proc/frame/SizeItems.h"
#include "toolkit/FormDescription.h"

void TEnvelopeControls::DescribeEnvelopeControls(TControl* Parent)
{
    AddLabel(EnvSizeLabel, "EnvSizeLabel", Parent, "Block Size");
    // If the list doubles from 32, index 3 selects 256, the same value as the default halfHop.
    AddSizeList(EnvSizeCombo, "EnvSizeCombo", Parent, 32, 16384).SetItemIndex(3);
    AddLabel(EnvPackLabel, "EnvPackLabel", Parent, "Pack");
    AddEdit(EnvPackEdit, "EnvPackEdit", Parent, "16");
    Place(EnvFreqGroup, "EnvFreqGroup", Parent).SetCaption("Frequencies");
    AddLabel(EnvMinFreqLabel, "EnvMinFreqLabel", &EnvFreqGroup, "Min");
    AddEdit(EnvMinFreqEdit, "EnvMinFreqEdit", &EnvFreqGroup, "0");
    AddLabel(EnvMaxFreqLabel, "EnvMaxFreqLabel", &EnvFreqGroup, "Max");
    AddEdit(EnvMaxFreqEdit, "EnvMaxFreqEdit", &EnvFreqGroup, "1000");
    AddLabel(EnvRangeLabel, "EnvRangeLabel", Parent, "Range, dB").SetVisible(false);
    AddEdit(EnvRangeEdit, "EnvRangeEdit", Parent, "60").SetReadOnly(true);
    EnvRangeEdit.SetVisible(false);
    AddSpinner(EnvRangeUpDown, "EnvRangeUpDown", Parent, EnvRangeEdit, 10, 100, 10, 60).SetVisible(false);
    AddCheckBox(EnvLogCheckBox, "EnvLogCheckBox", Parent, "Log", true).SetVisible(false);
    // Comes after the check box is built, because its checked state decides whether the range edit
    // is enabled.
    EnvRangeEdit.SetEnabled(EnvLogCheckBox.Checked());
}
