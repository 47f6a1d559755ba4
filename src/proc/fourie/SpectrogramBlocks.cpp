#include "proc/fourie/SpectrogramBlocks.h"

#include "core/BloFft.h"
#include "core/Block.h"
#include "core/DecibelsKernel.h"
#include "core/SampleKernels.h"
#include "core/VectorLn.h"
#include "proc/kernels/SampleFrames.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

using namespace simd;

namespace {

// Level of a silent block on the decibel scale: far below any range.
constexpr double SilentBlockOffset = -1000.0;
// 16-bit samples in a cache line.
constexpr std::size_t SamplesPerLine = 32;
// Powers this close to the largest may have the largest decibels, the
// logarithm's last bits being what they are; those further below may not.
constexpr double NearLargest = 1.0 - 1.0 / (1 << 20);
// Only powers between these can have 0 decibels.
constexpr double LeastNearOne = 0.5;
constexpr double LargestNearOne = 2.0;

// The largest decibels of n positive, normal, finite powers, largest the
// largest of them.
TL_INLINE double LargestDecibelsBody(const double* powers, int n, double largest)
{
    const double near = largest * NearLargest;
    double top = std::numeric_limits<double>::lowest();
    int k = 0;
    for (; k + 16 <= n; k += 16) {
        const I64x4 any = (Load<F64x4>(powers + k) >= near) | (Load<F64x4>(powers + k + 4) >= near) |
            (Load<F64x4>(powers + k + 8) >= near) | (Load<F64x4>(powers + k + 12) >= near);
        if (!AnyLane(any))
            continue;
        for (int i = k; i < k + 16; i += 4) {
            const F64x4 p = Load<F64x4>(powers + i);
            const I64x4 candidate = p >= near;
            const F64x4 decibels = DecibelsOfNormal4(p);
            for (int lane = 0; lane < 4; ++lane)
                if (candidate[lane])
                    top = std::max(top, decibels[lane]);
        }
    }
    for (; k < n; ++k)
        if (powers[k] >= near)
            top = std::max(top, DecibelsOfNormal(powers[k]));
    return top;
}

TL_SIMD_KERNEL(double, LargestDecibels, (const double* powers, int n, double largest), (powers, n, largest))

} // namespace

void TBlockAnalysis::Analyse(Block& block, int first, int count, double* values, std::size_t stride,
                             TBlockFacts& facts) const
{
    // Each half block's sum, once for the two blocks that hold it.
    const std::size_t hop = static_cast<std::size_t>(m_n) * m_channels;
    std::vector<std::int64_t> halves(static_cast<std::size_t>(count + 1) * m_channels);
    for (std::size_t h = 0; h < halves.size(); ++h)
        halves[h] = SumSamples(m_samples + (first + h / m_channels) * hop + h % m_channels, m_channels, m_n);
    for (int t = 0; t < count; ++t) {
        const std::size_t b = static_cast<std::size_t>(first + t);
        // The samples that the next block has and this one has not, fetched
        // while this one is analysed.
        for (std::size_t i = (b + 2) * hop; i < std::min((b + 3) * hop, m_count); i += SamplesPerLine)
            __builtin_prefetch(m_samples + i);
        for (int j = 0; j < m_channels; ++j) {
            const std::size_t half = static_cast<std::size_t>(t) * m_channels + j;
            LoadWithoutMean(block, m_samples + b * hop + j, m_channels, halves[half] + halves[half + m_channels]);
            AnalyseChannel(block, b * m_channels + j, values + t * stride + static_cast<std::size_t>(j) * m_n, facts);
        }
    }
}

void TBlockAnalysis::AnalyseChannel(Block& block, std::size_t at, double* bins, TBlockFacts& facts) const
{
    const TPowerRange powers = SpectrumPowers(block, bins);
    facts.largestPowers[at] = 0.0;
    facts.kinds[at] = TBinValues::Levels;
    if (!m_decibels) {
        std::for_each(bins, bins + m_n, [](double& x) { x = std::sqrt(x); });
        facts.maxima[at] = std::sqrt(powers.largest);
        return;
    }
    const bool plain = powers.least >= DBL_MIN && powers.largest <= DBL_MAX;
    const bool nearOne = powers.largest >= LeastNearOne && powers.largest * NearLargest <= LargestNearOne;
    if (plain && (!nearOne || LargestDecibels(bins, m_n, powers.largest) != 0.0)) {
        facts.largestPowers[at] = powers.largest;
        facts.kinds[at] = TBinValues::Powers;
        return;
    }
    // Zero, subnormal or infinite powers take the floor and the checks of
    // the decibel kernel; a block whose largest level is 0 is taken for
    // silent.
    DecibelsKernel(bins, m_n);
    const double blockMax = *std::max_element(bins, bins + m_n);
    facts.maxima[at] = blockMax;
    if (blockMax == 0.0)
        std::for_each(bins, bins + m_n, [](double& x) { x += SilentBlockOffset; });
}

double TBlockAnalysis::LargestLevelOfPowers(const TBlockFacts& facts, int blocks, double largestPower,
                                            const std::function<const double*(int b)>& valuesOf) const
{
    const std::size_t channelBlocks = static_cast<std::size_t>(blocks) * m_channels;
    const double near = largestPower * NearLargest;
    double top = std::numeric_limits<double>::lowest();
    for (std::size_t at = 0; at < channelBlocks; ++at)
        if (facts.kinds[at] == TBinValues::Powers && facts.largestPowers[at] >= near) {
            const int b = static_cast<int>(at / m_channels);
            const double* bins = valuesOf(b) + (at % m_channels) * m_n;
            top = std::max(top, LargestDecibels(bins, m_n, facts.largestPowers[at]));
        }
    return top;
}
