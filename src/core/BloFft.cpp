#include "core/BloFft.h"

#include "core/FftKernels.h"
#include "core/MathPolicy.h"

namespace {

// 1 / (N * step), checked before the block is touched.
double ReciprocalStep(const Block& block)
{
    return MDiv(1.0, block.m_iSize * block.m_dStep);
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
    if (N == 1)
        block.m_pData[0] *= 2.0;
    else
        RealForwardKernel(FftPlanFor(N / 2), block.m_pData);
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
        RealInverseKernel(FftPlanFor(N / 2), block.m_pData);
    block.m_dStep = step;
    block.m_eDomain = dmTime;
}

void PowerSpectrum(Block& block)
{
    const int n = block.m_iSize / 2;
    double* x = block.m_pData;
    for (int k = 0; k < n; ++k)
        x[k] = x[k] * x[k] + x[n + k] * x[n + k];
    for (int k = n; k < block.m_iSize; ++k)
        x[k] = 0.0;
    block.m_eDomain = dmPower;
}

void Spectrum(Block& block, bool bHann, bool bDecibels)
{
    FftForward(block);
    if (bHann)
        block.HannSmooth();
    PowerSpectrum(block);
    if (bDecibels)
        block.ToDecibels();
}
