#pragma once
// The controls of the "Threads" tab that its conversion reads.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

struct TThreadsControls {
    TLabel ThreadSizesLabel;
    TComboBox ThreadSizes;
    TLabel ThreadSampleLabel;
    TEdit ThreadSampleEdit;
    TLabel ThreadFreqLabel;
    TTrackBar ThreadFreqBar;
    TLabel ThreadAmplLabel;
    TTrackBar ThreadAmplBar;
    TCheckBox ThreadColorCheckBox;
    TCheckBox ThreadQuintCheckBox;
    TCheckBox ThreadSnapCheckBox;
    TCheckBox ThreadShowCheckBox;
    // Shown and stored only; the conversion does not read them.
    TCheckBox ThreadLogCheckBox;
    TLabel ThreadRangeLabel;
    TEdit ThreadRangeEdit;
    TUpDown ThreadRangeUpDown;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeThreadsControls(TControl* Parent);
};
