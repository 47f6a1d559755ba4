#pragma once
// The parameter controls of the "Fourie" tab, read by FourieProc.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

struct TFourieControls {
    TLabel FourieSizeLabel;
    TComboBox FourieSizes; // rows n of the picture; blocks of 2n samples
    TCheckBox FourieLog; // decibel scale when ticked
    TLabel FourieRangeLabel;
    TEdit FourieRange; // dynamic range in dB on the decibel scale
    TUpDown FourieUpDown;
    TCheckBox FourColors; // read by the main window when a stereo file is loaded
    // The window's buttons on the tab; they start disabled.
    TBitBtn FourieCopyBitBtn;
    TBitBtn FourieExtAppBitBtn;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeFourieControls(TControl* Parent);
};
