#pragma once
// The controls of the "Morphing" tab: the method and the curve's graph and table.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/Grids.h"
#include "toolkit/Image.h"
#include "toolkit/ListControls.h"

struct TMorphControls {
    TLabel MorphStyleLabel;
    TComboBox MorphStyleComboBox;
    TCheckBox MorphInterpolCheckBox;
    TLabel MorphContentsLabel;
    TImage MorphGraphImage;
    TLabel MorphSignal1Label;
    TLabel MorphSignal2Label;
    TStringGrid MorphCoeffGrid;
    TButton ApplyButton;
    TButton MorphLoadBtn;
    TButton MorphSaveBtn;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeMorphControls(TControl* Parent);
};
