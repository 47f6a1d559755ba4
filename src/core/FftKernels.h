#pragma once
// The real transform's arithmetic on raw arrays, scaled by 2/sqrt(N) per bin.
//
// Packed spectrum of N = 2n real samples, X[k] = sum_j x_j e^(-2 pi i jk/N),
// each bin times 2/sqrt(N):
//   x[0] = X[0], x[n] = X[n] (both real);
//   x[k] = Re X[k], x[n + k] = Im X[k] for 0 < k < n.
// The bins above n are the conjugates of those below and are not kept.
//
// Split (forward): the samples as n complex values z_m = x_2m + i x_2m+1, one
// complex transform Z of length n, then with W = e^(-i pi k/n)
//   X[k] = (Z[k] + conj Z[n-k]) / 2 - i W (Z[k] - conj Z[n-k]) / 2,
//   X[0] = Re Z[0] + Im Z[0], X[n] = Re Z[0] - Im Z[0].
// Merge (inverse), the same read backwards:
//   Z[k] = (X[k] + conj X[n-k]) / 2 + i conj(W) (X[k] - conj X[n-k]) / 2,
// after which z = inverse transform of Z. That inverse is the forward passes
// run on Z with real and imaginary parts swapped, the result swapped back:
// swapping is conjugation times i, and conj(DFT(conj Z)) is n times the inverse.
#include "core/FftPlan.h"

// N = 2 * plan.n samples to the packed spectrum, in place.
void RealForwardKernel(const FftPlan& plan, FftScratch scratch, double* x);
// Packed spectrum of N = 2 * plan.n elements to samples, in place.
void RealInverseKernel(const FftPlan& plan, FftScratch scratch, double* x);
