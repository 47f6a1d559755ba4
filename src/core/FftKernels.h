#pragma once
// The real transform's arithmetic on raw arrays, scaled by 2/sqrt(N) per bin.
#include "core/FftPlan.h"

// N = 2 * plan.n samples to the packed spectrum, in place.
void RealForwardKernel(FftPlan& plan, double* x);
// Packed spectrum of N = 2 * plan.n elements to samples, in place.
void RealInverseKernel(FftPlan& plan, double* x);
