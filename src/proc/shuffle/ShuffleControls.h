#pragma once
// The controls of the "Shuffle" tab that its conversion reads.
#include "toolkit/EditControls.h"

struct TShuffleControls {
    TLabel ShuffleMinLabel;
    TEdit ShuffleMinEdit;
    TLabel ShuffleMaxLabel;
    TEdit ShuffleMaxEdit;
    TLabel ShuffleGranLabel;
    TEdit ShuffleGranEdit;
    TLabel ShuffleResLabel;
    TEdit ShuffleResEdit;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeShuffleControls(TControl* Parent);
};
