#pragma once
// Real FFT of a Block in place, with the packed layout and the 2/sqrt(N) scaling
// of every bin, so that FftForward followed by FftInverse returns the samples.
#include "core/Block.h"
#include "core/HannKernels.h"

// Samples to packed spectrum: dmComp, m_dStep := 1 / (N * m_dStep).
void FftForward(Block& block);
// Packed spectrum to samples: dmTime, m_dStep := 1 / (N * m_dStep).
void FftInverse(Block& block);
// FftForward, optional Hann smoothing, then the power of each bin in the first
// half and zeros in the second (dmPower), optional decibels.
void Spectrum(Block& block, bool bHann, bool bDecibels);
// FftForward and Hann smoothing, then the power of each of the n = N/2 bins
// into powers: what Spectrum gives there without decibels. Returns their
// smallest and largest; the block is left as working storage. N >= 2.
TPowerRange SpectrumPowers(Block& block, double* powers);
// Forgets the cached twiddle tables (a thread that holds one keeps it)
// and frees this thread's scratch arrays.
void ReleaseFftTables();
