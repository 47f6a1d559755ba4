#pragma once
// The rows that the "Threads" and "Vibrations" tabs share, named by the tab's
// prefix: the block size, the two smoothing bars, the options and the range.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

#include <string>

struct TPictureSynthRows {
    TLabel& SizesLabel;
    TComboBox& Sizes;
    TLabel& FreqLabel;
    TTrackBar& FreqBar;
    TLabel& AmplLabel;
    TTrackBar& AmplBar;
    TCheckBox& ColorCheckBox;
    TCheckBox& QuintCheckBox;
    TCheckBox& SnapCheckBox;
    TCheckBox& ShowCheckBox;
    TCheckBox& LogCheckBox;
    TLabel& RangeLabel;
    TEdit& RangeEdit;
    TUpDown& RangeUpDown;
};

// The block-size row, first on the tab.
void DescribeSynthBlockSize(const TPictureSynthRows& Rows, const std::string& Prefix, TControl* Parent);
// The rows after the tab's own ones; ShowObjects is the hidden box's default.
void DescribeSynthSmoothing(const TPictureSynthRows& Rows, const std::string& Prefix, TControl* Parent,
                            bool ShowObjects);
