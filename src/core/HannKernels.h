#pragma once
// The power of a Hann-smoothed packed spectrum of N = 2 n elements (layout of
// core/FftKernels.h): each half smoothed as a sequence with zero outer
// neighbours, 0.5 v[k] - 0.25 (v[k-1] + v[k+1]), then re^2 + im^2.

// The powers into x[0 .. n-1].
void HannPowerKernel(double* x, int n);

// The smallest and the largest of some powers.
struct TPowerRange {
    double least;
    double largest;
};

// The n powers into powers, x left as it is; n >= 1.
TPowerRange HannPowersKernel(const double* x, int n, double* powers);
