#pragma once
// The controls of the "Musical" tab that its conversion reads.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

struct TMusicalControls {
    TLabel MusicalSamplingLabel;
    TEdit MusicalSampling;
    TLabel MusicalRangeLabel;
    TEdit MusicalRange;
    TUpDown UpDown6;
    TLabel MusicalLowestLabel;
    TEdit MusicalLowest;
    TLabel MusicalPackLabel;
    TEdit MusicalPack;
    TLabel MusicalPixelsLabel;
    TComboBox MusicalPixels;
    TCheckBox MusicalLog;
    // The window's buttons on the tab; Ext.App starts disabled.
    TBitBtn MusicalPasteBtn;
    TBitBtn MusicalExtAppBitBtn;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeMusicalControls(TControl* Parent);
};
