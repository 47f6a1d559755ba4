#pragma once
// Everything a conversion may read besides its source and result. Every
// member is a reference: building the record without one does not compile.
#include "proc/frame/CommonControls.h"
#include "proc/convolution/ConvControls.h"
#include "proc/frame/ConversionWindow.h"
#include "proc/envelopes/EnvelopeControls.h"
#include "proc/filters/FilterControls.h"
#include "proc/fourie/FourieControls.h"
#include "proc/invenvelopes/InvEnvelopeControls.h"
#include "proc/invfourie/InvFourieControls.h"
#include "proc/models/ModelsControls.h"
#include "proc/kernels/MorphCoeffs.h"
#include "proc/morphing/MorphControls.h"
#include "proc/musical/MusicalControls.h"
#include "proc/physmodels/PhysModelsControls.h"
#include "proc/shuffle/ShuffleControls.h"
#include "proc/stereo/StereoControls.h"
#include "proc/threads/ThreadsControls.h"
#include "proc/vibrations/VibrationsControls.h"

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
