#pragma once
// The real transform's arithmetic on raw arrays, scaled by 2/sqrt(N) per bin.
#include "core/FftPlan.h"

// N = 2 * plan.n samples to the packed spectrum, in place.
void RealForwardKernel(FftPlan& plan, double* x);
// Packed spectrum of N = 2 * plan.n elements to samples, in place.
void RealInverseKernel(FftPlan& plan, double* x);
// Power of the Hann-smoothed packed spectrum of N = 2 n elements into x[0 .. n-1]:
// each half smoothed as a sequence with zero outer neighbours, then re^2 + im^2.
void HannPowerKernel(double* x, int n);
