#pragma once
// The controls of the "Models" tab that its conversion reads.
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

struct TModelsControls {
    TLabel ModelSizesLabel;
    TComboBox ModelSizes;
    TLabel ModelsSamplLabel;
    TEdit ModelsSamplEdit;
    TLabel ModelTypesLabel;
    TComboBox ModelTypes; // a TModelKind
    TLabel ModelsParLabel;
    TEdit ModelsParEdit;
    TLabel ModelTimesLabel;
    TEdit ModelTimes;
    TUpDown UpDown4;
    TEdit FormulaeEdit;
    TLabel DurationText;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeModelsControls(TControl* Parent);
};
