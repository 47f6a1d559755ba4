#pragma once
// The controls of the "Vibrations" tab that its conversion reads.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

struct TVibrationsControls {
    TLabel VibrSizesLabel;
    TComboBox VibrSizes;
    TLabel VibrSamplingLabel;
    TEdit VibrSamplingEdit;
    TLabel VibrPeriodLabel;
    TEdit VibrPeriodEdit;
    TLabel VibrFreqLabel;
    TTrackBar VibrFreqBar;
    TLabel VibrAmplLabel;
    TTrackBar VibrAmplBar;
    TCheckBox VibrColorCheckBox;
    TCheckBox VibrQuintCheckBox;
    TCheckBox VibrSnapCheckBox;
    TCheckBox VibrShowCheckBox;
    // Shown and stored only; the conversion does not read them.
    TCheckBox VibrLogCheckBox;
    TLabel VibrRangeLabel;
    TEdit VibrRangeEdit;
    TUpDown VibrRangeUpDown;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeVibrationsControls(TControl* Parent);
};
