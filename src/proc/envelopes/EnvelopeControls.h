#pragma once
// The controls of the "Envelopes" tab that its conversion reads.
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

struct TEnvelopeControls {
    TLabel EnvSizeLabel;
    TComboBox EnvSizeCombo;
    TLabel EnvPackLabel;
    TEdit EnvPackEdit;
    TGroupBox EnvFreqGroup;
    TLabel EnvMinFreqLabel;
    TEdit EnvMinFreqEdit;
    TLabel EnvMaxFreqLabel;
    TEdit EnvMaxFreqEdit;
    // Hidden: the range is parsed but not used.
    TLabel EnvRangeLabel;
    TEdit EnvRangeEdit;
    TUpDown EnvRangeUpDown;
    TCheckBox EnvLogCheckBox;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeEnvelopeControls(TControl* Parent);
};
