#include "ui/SpectrumSums.h"

#include "core/BloFft.h"
#include "core/MathPolicy.h"
#include "core/ThreadPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Bins added by one unit of the pool: four cache lines of each sum.
constexpr int kBinsPerUnit = 32;
// Blocks analysed together by one unit: the sums of each block are separate
// chains of additions, which the processor runs side by side.
constexpr int kBlocksPerUnit = 4;

// Every 16-bit value divided by full scale, by its value + 32768.
std::vector<double> ScaledValues(double fullScale)
{
    std::vector<double> scaled(65536);
    for (int v = -32768; v < 32768; ++v)
        scaled[v + 32768] = v / fullScale;
    return scaled;
}

// The four sums over m = 0 .. N-1 of term(j, m), j = 0 .. 3, each in the order of m.
template <class Term> std::array<double, 4> FourSums(int N, const Term& term)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    for (int m = 0; m < N; ++m) {
        s0 += term(0, m);
        s1 += term(1, m);
        s2 += term(2, m);
        s3 += term(3, m);
    }
    return {s0, s1, s2, s3};
}

// Blocks first .. first+3 into scratch, mean removed, with the sums of
// Block's RemoveMean and StdDev in their order; their variances into variances.
void LoadFourBlocks(const TSoundBlocks& blocks, const double* scaled, int first, Block* scratch, double* variances)
{
    const int N = blocks.size;
    double* const x[4] = {scratch[0].Data(), scratch[1].Data(), scratch[2].Data(), scratch[3].Data()};
    for (int j = 0; j < 4; ++j) {
        const std::int16_t* values = blocks.values + static_cast<std::ptrdiff_t>(first + j) * blocks.hop;
        for (int m = 0; m < N; ++m)
            x[j][m] = scaled[values[m] + 32768];
    }
    const std::array<double, 4> sums = FourSums(N, [&](int j, int m) { return x[j][m]; });
    for (int j = 0; j < 4; ++j) {
        const double shift = -MDiv(sums[j], N);
        for (int m = 0; m < N; ++m)
            x[j][m] += shift;
    }
    const std::array<double, 4> shifted = FourSums(N, [&](int j, int m) { return x[j][m]; });
    const double mean[4] = {MDiv(shifted[0], N), MDiv(shifted[1], N), MDiv(shifted[2], N), MDiv(shifted[3], N)};
    const std::array<double, 4> squares = FourSums(N, [&](int j, int m) {
        const double d = x[j][m] - mean[j];
        return d * d;
    });
    for (int j = 0; j < 4; ++j) {
        const double deviation = std::sqrt(MDiv(squares[j], N - 1));
        variances[j] = deviation * deviation;
    }
}

// Block k into scratch, mean removed; returns its variance.
double LoadBlock(const TSoundBlocks& blocks, const double* scaled, int k, Block& scratch)
{
    const std::int16_t* values = blocks.values + static_cast<std::ptrdiff_t>(k) * blocks.hop;
    for (int m = 0; m < blocks.size; ++m)
        scratch[m] = scaled[values[m] + 32768];
    scratch.RemoveMean();
    const double deviation = scratch.StdDev();
    return deviation * deviation;
}

// The power spectrum of scratch's mean-removed values into spectrum.
void StoreSpectrum(const TSoundBlocks& blocks, Block& scratch, double* spectrum)
{
    Spectrum(scratch, blocks.hann, false);
    std::copy(scratch.Data(), scratch.Data() + blocks.size / 2, spectrum);
    scratch.m_eDomain = dmTime;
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
    const std::vector<double> scaled = ScaledValues(blocks.fullScale);
    std::vector<Block> scratch(static_cast<std::size_t>(ThreadPool().Threads()) * kBlocksPerUnit, Block(blocks.size));
    for (int first = 0; first < blocks.count;) {
        const int count = std::min(chunk, blocks.count - first);
        const int whole = count / kBlocksPerUnit;
        ThreadPool().ParallelFor(0, whole + count % kBlocksPerUnit, [&](int unit, int worker) {
            // Groups of four, then the blocks left one by one.
            const int i = unit < whole ? unit * kBlocksPerUnit : whole * kBlocksPerUnit + unit - whole;
            const int group = unit < whole ? kBlocksPerUnit : 1;
            Block* own = &scratch[static_cast<std::size_t>(worker) * kBlocksPerUnit];
            if (group == kBlocksPerUnit)
                LoadFourBlocks(blocks, scaled.data(), first + i, own, &variances[i]);
            else
                variances[i] = LoadBlock(blocks, scaled.data(), first + i, own[0]);
            for (int j = 0; j < group; ++j)
                StoreSpectrum(blocks, own[j], &spectra[static_cast<std::size_t>(i + j) * bins]);
        });
        sums.Add(spectra.data(), variances.data(), count);
        first += count;
        if (!goOn())
            break;
    }
}
