#include "ui/SpectrumSums.h"

#include "core/BloFft.h"
#include "core/ThreadPool.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Bins added by one unit of the pool: a cache line of each sum.
constexpr int kBinsPerUnit = 8;

// The power spectrum of block k into spectrum (size/2 values); scratch holds
// size values. Returns the block's variance.
double BlockSpectrum(const TSoundBlocks& blocks, int k, Block& scratch, double* spectrum)
{
    const std::int16_t* values = blocks.values + static_cast<std::ptrdiff_t>(k) * blocks.hop;
    scratch.m_eDomain = dmTime;
    for (int m = 0; m < blocks.size; ++m)
        scratch[m] = values[m] / blocks.fullScale;
    scratch.RemoveMean();
    const double deviation = scratch.StdDev();
    Spectrum(scratch, blocks.hann, false);
    std::copy(scratch.Data(), scratch.Data() + blocks.size / 2, spectrum);
    return deviation * deviation;
}

} // namespace

void TSpectrumSums::Reset(int bins)
{
    m_sum.Resize(bins);
    m_maximum.Resize(bins);
    m_energy = 0.0;
    m_count = 0;
}

void TSpectrumSums::Add(const double* spectra, const double* variances, int count)
{
    const int bins = Bins();
    const int units = (bins + kBinsPerUnit - 1) / kBinsPerUnit;
    ThreadPool().ParallelFor(0, units, [&](int unit, int) {
        const int first = unit * kBinsPerUnit;
        const int end = std::min(bins, first + kBinsPerUnit);
        double* sum = m_sum.Data();
        double* maximum = m_maximum.Data();
        for (int k = 0; k < count; ++k) {
            const double* spectrum = spectra + static_cast<std::ptrdiff_t>(k) * bins;
            for (int b = first; b < end; ++b) {
                sum[b] += spectrum[b];
                maximum[b] = std::max(maximum[b], spectrum[b]);
            }
        }
    });
    for (int k = 0; k < count; ++k)
        m_energy += variances[k];
    m_count += count;
}

void AddBlockSpectra(const TSoundBlocks& blocks, TSpectrumSums& sums, const std::function<bool()>& goOn)
{
    const int bins = blocks.size / 2;
    sums.Reset(bins);
    const int chunk = std::max(1, kSpectrumChunkValues / blocks.hop);
    std::vector<double> spectra(static_cast<std::size_t>(std::min(chunk, blocks.count)) * bins);
    std::vector<double> variances(std::min(chunk, blocks.count));
    std::vector<Block> scratch(ThreadPool().Threads(), Block(blocks.size));
    for (int first = 0; first < blocks.count;) {
        const int count = std::min(chunk, blocks.count - first);
        ThreadPool().ParallelFor(0, count, [&](int i, int worker) {
            variances[i] = BlockSpectrum(blocks, first + i, scratch[worker], &spectra[static_cast<std::size_t>(i) * bins]);
        });
        sums.Add(spectra.data(), variances.data(), count);
        first += count;
        if (!goOn())
            break;
    }
}
