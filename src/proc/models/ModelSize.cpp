/*
 * Bounds a generated sound before it is made, and splits one block into about a hundred progress
 * steps.
 */
#include "proc/models/ModelSize.h"

#include "signals/WavFile.h"

#include <algorithm>
#include <cstdint>
#include <string>

std::optional<TOutcome> CheckModelSize(int N, int R)
{
    if (N < 1)
        return TOutcome::Refused("Invalid block size.", TMessageBox::Plain);
    if (R < 1)
        return TOutcome::Refused("Invalid number of blocks.", TMessageBox::Plain);
    // Widened before multiplying: 3000000 x 1000 would overflow an int.
    const std::int64_t count = static_cast<std::int64_t>(N) * R;
    if (count > kLargestWavSamples)
        return TOutcome::Refused("The result would have " + std::to_string(count) +
                                     " samples; a WAV file holds at most " + std::to_string(kLargestWavSamples) + ".",
                                 TMessageBox::Plain);
    return std::nullopt;
}

int ModelProgressStride(int N)
{
    // At least 1, so a block under 100 samples does not make ModelProgressSteps divide by zero.
    return std::max(N / 100, 1);
}

int ModelProgressSteps(int N)
{
    // Rounds up to count a last partial stride: N = 205 has stride 2 and 103 steps.
    const int stride = ModelProgressStride(N);
    return (N + stride - 1) / stride;
}
