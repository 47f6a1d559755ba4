#pragma once
// The controls of the "Stereo" tab: the two channel files and the mode.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"

struct TStereoControls {
    TLabel LeftLabel;
    TEdit LeftEdit;
    TButton LeftBrowseBtn;
    TLabel RightLabel;
    TEdit RightEdit;
    TButton RightBrowseBtn;
    TRadioGroup ModeRadio;
    TLabel PauseLabel;
    TEdit PauseEdit;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeStereoControls(TControl* Parent);
};
