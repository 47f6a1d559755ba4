#pragma once
// The power of a Hann-smoothed packed spectrum of N = 2 n elements (layout of
// core/FftKernels.h): each half smoothed as a sequence with zero outer
// neighbours, 0.5 v[k] - 0.25 (v[k-1] + v[k+1]), then re^2 + im^2.

// The powers into x[0 .. n-1].
void HannPowerKernel(double* x, int n);

// The n powers' levels into levels, x left as it is: 10 log10 of each power
// (decibels) or its square root. Returns false, levels undefined, when a
// decibel level needs more than the logarithm of a positive, normal, finite
// power; otherwise sets largest to the largest level.
bool HannLevelsKernel(const double* x, int n, bool decibels, double* levels, double& largest);
