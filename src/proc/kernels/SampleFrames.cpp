/*
 * Loads one channel of interleaved samples with the mean taken off. The shorter overload sums the
 * frame and hands over to the other.
 */
#include "proc/kernels/SampleFrames.h"

#include "core/Block.h"
#include "core/SampleKernels.h"

void LoadWithoutMean(Block& block, const std::int16_t* first, int channels)
{
    LoadWithoutMean(block, first, channels, SumSamples(first, channels, block.GetSize()));
}

void LoadWithoutMean(Block& block, const std::int16_t* first, int channels, std::int64_t sum)
{
    // The block's size is the frame length, so the block must be sized beforehand and not be
    // empty; sum must cover exactly these N samples.
    const int N = block.GetSize();
    const double mean = static_cast<double>(sum) / N;
    LoadSamples(block.Data(), first, channels, N, -mean);
    block.m_eDomain = dmTime;
    block.m_dStep = 1.0;
}
