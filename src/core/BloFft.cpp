/*
 * Runs the FFT kernels on a Block and keeps its step and domain in line with what the elements now
 * hold. Both directions work in place and accept only a power of two as the size. The two spectrum
 * functions start with the forward transform; one puts the powers back into the block, the other
 * into the caller's array.
 */
#include "core/BloFft.h"

#include "core/DecibelsKernel.h"
#include "core/FftKernels.h"
#include "core/HannKernels.h"
#include "core/MathPolicy.h"

#include <algorithm>

namespace {

// 1 / (N * step), checked before the block is touched.
double ReciprocalStep(const Block& block)
{
    // With N = 8 and a step of 0.5 this gives 0.25, and the inverse gives 1 / (8 * 0.25) = 0.5
    // again.
    return MDiv(1.0, block.m_iSize * block.m_dStep);
}

// Power of the n bins of a packed spectrum into x[0 .. n-1].
void PowerOfBins(double* x, int n)
{
    // Bin k reads only its own two elements, so the result can overwrite the real part.
    for (int k = 0; k < n; ++k)
        x[k] = x[k] * x[k] + x[n + k] * x[n + k];
}

// Elements n .. N-1 := 0 of a power spectrum.
void ClearSecondHalf(Block& block)
{
    const int n = block.m_iSize / 2;
    std::fill(block.m_pData + n, block.m_pData + block.m_iSize, 0.0);
    block.m_eDomain = dmPower;
}

} // namespace

void ReleaseFftTables()
{
    ReleaseFftPlans();
}

void FftForward(Block& block)
{
    const int N = block.m_iSize;
    Log2Exact(N);
    const double step = ReciprocalStep(block);
    // A single sample has no half-size plan (N / 2 is 0), so the scale 2/sqrt(1) = 2 is applied
    // directly and the inverse halves it.
    if (N == 1)
        block.m_pData[0] *= 2.0;
    else
        RealForwardKernel(FftPlanFor(N / 2), FftScratchFor(N / 2), block.m_pData);
    block.m_dStep = step;
    block.m_eDomain = dmComp;
}

void FftInverse(Block& block)
{
    const int N = block.m_iSize;
    Log2Exact(N);
    const double step = ReciprocalStep(block);
    if (N == 1)
        block.m_pData[0] *= 0.5;
    else
        RealInverseKernel(FftPlanFor(N / 2), FftScratchFor(N / 2), block.m_pData);
    block.m_dStep = step;
    block.m_eDomain = dmTime;
}

void Spectrum(Block& block, bool bHann, bool bDecibels)
{
    FftForward(block);
    const int n = block.m_iSize / 2;
    if (bHann)
        HannPowerKernel(block.m_pData, n);
    else
        PowerOfBins(block.m_pData, n);
    ClearSecondHalf(block);
    // ToDecibels, knowing that the second half is 0.
    if (bDecibels)
        DecibelsKernel(block.m_pData, n, block.m_iSize - n);
}

TPowerRange SpectrumPowers(Block& block, double* powers)
{
    FftForward(block);
    return HannPowersKernel(block.m_pData, block.m_iSize / 2, powers);
}
