#pragma once
// The parameter controls of the "Inverse Fourie" tab, read by InvFourieProc.
#include "toolkit/Buttons.h"
#include "toolkit/EditControls.h"
#include "toolkit/ListControls.h"
#include "toolkit/RangeControls.h"

// The items of InvFouriePhase, in order.
enum TPhase { phRandom, phReconstructed };

struct TInvFourieControls {
    TLabel InvFourieSizeLabel;
    TComboBox InvFourieSizes; // rows n used; blocks of 2n samples
    TCheckBox InvFourieLog; // brightness is decibels when ticked
    TLabel InvFourieRangeLabel;
    TEdit InvFourieRange; // black lies this many dB below white
    TUpDown InvFourieUpDown;
    TLabel InvFourieSamplingLabel;
    TEdit InvFourieSampling; // output samples per second
    TLabel InvFourieTransposeLabel;
    TEdit InvFourieTransposeEdit; // frequency shift in Hz, applied in whole rows
    TCheckBox InvFourStereo; // red gives the left channel, blue the right
    TCheckBox InFourColors; // hidden; no effect on the result
    TLabel InvFouriePhaseLabel;
    TComboBox InvFouriePhase; // a TPhase: "Random" or "Reconstructed" by iterations
    TLabel InvFourieIterationsLabel;
    TEdit InvFourieIterations; // rounds of the reconstruction
    TUpDown InvFourieIterationsUpDown;
    // The window's buttons on the tab; Ext.App starts disabled, Copy is hidden and has no action.
    TBitBtn PasteBtn;
    TButton InvFourieCopyBitBtn;
    TBitBtn InvFourieExtAppBitBtn;

    // Captions, items, defaults and hints, in layout order under Parent.
    void DescribeInvFourieControls(TControl* Parent);
};
