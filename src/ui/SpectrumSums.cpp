/*
 * Turns blocks of 16-bit sound into power spectra and gathers them with their variances into
 * running totals, which Reset must size before the first Add.
 */
#include "ui/SpectrumSums.h"

#include "core/BloFft.h"
#include "core/BlockUtils.h"

Block BlockSpectrum(const std::int16_t* values, int N, double fullScale, bool hann, double& variance)
{
    Block block(N);
    for (int m = 0; m < N; ++m)
        block[m] = values[m] / fullScale;
    block.RemoveMean();
    // Taken now, because Spectrum replaces the block's samples with its result.
    const double deviation = block.StdDev();
    variance = deviation * deviation;
    Spectrum(block, hann, false);
    Block spectrum(N / 2);
    spectrum.Copy(block);
    return spectrum;
}

void TSpectrumSums::Reset(int bins)
{
    m_sum.Resize(bins);
    m_maximum.Resize(bins);
    m_energy = 0.0;
    m_count = 0;
}

void TSpectrumSums::Add(const Block& spectrum, double variance)
{
    m_sum += spectrum;
    MaxWith(m_maximum, spectrum);
    m_energy += variance;
    ++m_count;
}
