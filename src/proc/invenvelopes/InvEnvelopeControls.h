#pragma once
// The controls of the "Inverse Envelopes" tab that its conversion reads.
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/RangeControls.h"

struct TInvEnvelopeControls {
    TGroupBox InvEnvFreqGroup;
    TLabel InvEnvMinFreqLabel;
    TEdit InvEnvMinFreqEdit;
    TLabel InvEnvMaxFreqLabel;
    TEdit InvEnvMaxFreqEdit;
    TLabel InvEnvPackLabel;
    TEdit InvEnvPackEdit;
    TLabel InvEnvSamplingLabel;
    TEdit InvEnvelopSampling;
    // Hidden and stored only; the conversion does not read them.
    TCheckBox InvEnvLogCheckBox;
    TLabel InvEnvRangeLabel;
    TEdit InvEnvRangeEdit;
    TUpDown UpDown3;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeInvEnvelopeControls(TControl* Parent);
};
