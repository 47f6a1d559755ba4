#pragma once
// Everything a conversion may read besides its source and result. Every
// member is a reference: building the record without one does not compile.
#include "proc/CommonControls.h"
#include "proc/ConvControls.h"
#include "proc/ConversionWindow.h"
#include "proc/EnvelopeControls.h"
#include "proc/FilterControls.h"
#include "proc/FourieControls.h"
#include "proc/InvEnvelopeControls.h"
#include "proc/InvFourieControls.h"
#include "proc/ModelsControls.h"
#include "proc/MorphCoeffs.h"
#include "proc/MorphControls.h"
#include "proc/MusicalControls.h"
#include "proc/PhysModelsControls.h"
#include "proc/ShuffleControls.h"
#include "proc/StereoControls.h"
#include "proc/ThreadsControls.h"
#include "proc/VibrationsControls.h"

struct TConversionInputs {
    TCommonControls& Common;
    TFourieControls& Fourie;
    TInvFourieControls& InvFourie;
    TMusicalControls& Musical;
    TStereoControls& Stereo;
    TFilterControls& Filter;
    TThreadsControls& Threads;
    TVibrationsControls& Vibrations;
    TMorphControls& Morph;
    TConvControls& Conv;
    TModelsControls& Models;
    TPhysModelsControls& PhysModels;
    TShuffleControls& Shuffle;
    TEnvelopeControls& Envelopes;
    TInvEnvelopeControls& InvEnvelopes;
    TConversionWindow& Window;
    // The coefficient curves of the "Morphing" tab and of the "Profile" filter.
    const MorphCoeffs& MorphCurve;
    const MorphCoeffs& ProfileCurve;
};
