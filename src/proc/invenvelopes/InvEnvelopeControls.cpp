/*
 * Builds the tab's controls under one parent, with the starting texts that ReadInvEnvelopeSettings
 * later reads back. The texts 0, 1000, 16 and 44100 equal the defaults of TInvEnvelopeSettings, so
 * a change here belongs there too.
 */
#include "proc/invenvelopes/InvEnvelopeControls.h"

#include "toolkit/FormDescription.h"

void TInvEnvelopeControls::DescribeInvEnvelopeControls(TControl* Parent)
{
    // Placed first because the four frequency controls below name this group as their parent.
    Place(InvEnvFreqGroup, "InvEnvFreqGroup", Parent).SetCaption("Frequencies");
    AddLabel(InvEnvMinFreqLabel, "InvEnvMinFreqLabel", &InvEnvFreqGroup, "Min");
    AddEdit(InvEnvMinFreqEdit, "InvEnvMinFreqEdit", &InvEnvFreqGroup, "0");
    AddLabel(InvEnvMaxFreqLabel, "InvEnvMaxFreqLabel", &InvEnvFreqGroup, "Max");
    AddEdit(InvEnvMaxFreqEdit, "InvEnvMaxFreqEdit", &InvEnvFreqGroup, "1000");
    AddLabel(InvEnvPackLabel, "InvEnvPackLabel", Parent, "Pack");
    AddEdit(InvEnvPackEdit, "InvEnvPackEdit", Parent, "16");
    AddLabel(InvEnvSamplingLabel, "InvEnvSamplingLabel", Parent, "Sa&mpling");
    AddEdit(InvEnvelopSampling, "InvEnvelopSampling", Parent, "44100");
    AddCheckBox(InvEnvLogCheckBox, "InvEnvLogCheckBox", Parent, "Log", true).SetVisible(false);
    AddLabel(InvEnvRangeLabel, "InvEnvRangeLabel", Parent, "Range, dB").SetVisible(false);
    AddEdit(InvEnvRangeEdit, "InvEnvRangeEdit", Parent, "60").SetReadOnly(true);
    InvEnvRangeEdit.SetVisible(false);
    // Tied to the hidden range edit; its last value, 60, repeats that edit's text.
    AddSpinner(UpDown3, "UpDown3", Parent, InvEnvRangeEdit, 10, 100, 10, 60).SetVisible(false);
}
