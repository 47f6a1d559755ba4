/*
 * Builds the tab from the shared picture synthesis rows, with the sampling rate and the vibration
 * period placed between the two shared calls.
 */
#include "proc/vibrations/VibrationsControls.h"

#include "proc/objects/PictureSynthRows.h"
#include "toolkit/FormDescription.h"

void TVibrationsControls::DescribeVibrationsControls(TControl* Parent)
{
    // The order here decides which control plays which part in the shared rows; controls of one
    // type can be exchanged without a compile error.
    const TPictureSynthRows rows{VibrSizesLabel,   VibrSizes,        VibrFreqLabel,     VibrFreqBar,
                                 VibrAmplLabel,    VibrAmplBar,      VibrColorCheckBox, VibrQuintCheckBox,
                                 VibrSnapCheckBox, VibrShowCheckBox, VibrLogCheckBox,   VibrRangeLabel,
                                 VibrRangeEdit,    VibrRangeUpDown};
    DescribeSynthBlockSize(rows, "Vibr", Parent);
    AddLabel(VibrSamplingLabel, "VibrSamplingLabel", Parent, "Sampling rate");
    AddEdit(VibrSamplingEdit, "VibrSamplingEdit", Parent, "44100");
    AddLabel(VibrPeriodLabel, "VibrPeriodLabel", Parent, "Period, samples");
    AddEdit(VibrPeriodEdit, "VibrPeriodEdit", Parent, "100");
    DescribeSynthSmoothing(rows, "Vibr", Parent, true);
}
