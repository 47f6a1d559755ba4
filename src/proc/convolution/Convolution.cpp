/*
 * Cuts a convolution window out of a sound and convolves another sound with it, both on doubles
 * held in a Block. ConvolveSound first turns down work that can give nothing, then lets
 * FastConvolve change the block in place, and touches the result once there is something other
 * than silence to store. Esc comes in through StepUnlessEscape, which asks for the end by
 * returning false and notes the stop in TConvolveProgress.
 */
#include "proc/convolution/Convolution.h"

#include "core/FastConvolve.h"
#include "core/SampleKernels.h"
#include "proc/frame/Progress.h"
#include "signals/WaveSignal.h"

#include <algorithm>

namespace {

// Progress calls of the convolution.
constexpr int ProgressCalls = 100;

// The loop's progress and whether Esc stopped it.
struct TConvolveProgress {
    TUnitProgress& units;
    bool stopped = false;
};

// One progress step per call; false when the user pressed Esc.
bool StepUnlessEscape(void* progress)
{
    auto& own = *static_cast<TConvolveProgress*>(progress);
    own.stopped = own.units.StepAndPollEscape();
    return !own.stopped;
}

// Samples first .. first + count - 1 divided by scale.
Block ScaledBlock(const WaveSignal& sound, int first, int count, double scale)
{
    Block block(count);
    const std::int16_t* samples = sound.Data() + first;
    for (int i = 0; i < count; ++i)
        block.Data()[i] = samples[i] / scale;
    return block;
}

bool IsSilent(const Block& block)
{
    return std::all_of(block.Data(), block.Data() + block.GetSize(), [](double x) { return x == 0.0; });
}

} // namespace

std::optional<Block> LoudestBlock(const WaveSignal& sound, int blockSize)
{
    const int K = blockSize;
    // A rest shorter than K is left out: 1000 samples with K = 256 give 3 blocks and drop 232. K
    // must not be 0.
    const int blocks = sound.GetCount() / K;
    if (blocks == 0)
        return std::nullopt;
    const double scale = sound.GetMaxSample();
    int loudest = 0;
    float largest = 0.0f;
    for (int b = 0; b < blocks; ++b) {
        Block block = ScaledBlock(sound, b * K, K, scale);
        block.RemoveMean();
        const float deviation = static_cast<float>(block.StdDev());
        // The strict comparison keeps the first of equals; when no block deviates at all, block 0
        // is taken.
        if (deviation > largest) {
            largest = deviation;
            loudest = b;
        }
    }
    // Cut afresh, as RemoveMean changed the copy that was measured; the window returned keeps its
    // mean.
    return ScaledBlock(sound, loudest * K, K, scale);
}

TOutcome ConvolveSound(const WaveSignal& source, WaveSignal& result, const Block& window, TProgress& progress)
{
    const int N = source.GetCount();
    // Nothing to convolve, or nothing but silence to come: the result stays.
    if (N == 0 || IsSilent(window))
        return TOutcome::Refused({});

    Block block(N);
    LoadSamples(block.Data(), source.Data(), 1, N, 0.0);
    bool stopped = false;
    {
        // The scope ends the progress object before the result is written; stopped is copied out
        // because own ends with it.
        TUnitProgress units(progress, ProgressCalls);
        TConvolveProgress own{units};
        FastConvolve(block, window, StepUnlessEscape, &own, ProgressCalls);
        stopped = own.stopped;
    }
    if (IsSilent(block))
        return stopped ? TOutcome::Stopped(false) : TOutcome::Refused({});
    result.SetLength(N);
    const bool kept = result.SetFromBlock(block, static_cast<int>(source.m_Format.nSamplesPerSec));
    if (stopped)
        return TOutcome::Stopped(kept);
    return kept ? TOutcome::Produced() : TOutcome::Refused({});
}
