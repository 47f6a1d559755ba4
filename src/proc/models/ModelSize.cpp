#include "proc/models/ModelSize.h"

#include "proc/frame/SoundLimits.h"
#include "signals/WavFile.h"
#include "toolkit/Application.h"

#include <algorithm>
#include <cstdint>
#include <string>

bool CheckModelSize(int N, int R)
{
    if (N < 1) {
        ShowMessage("Invalid block size.");
        return false;
    }
    if (R < 1) {
        ShowMessage("Invalid number of blocks.");
        return false;
    }
    const std::int64_t count = static_cast<std::int64_t>(N) * R;
    if (count > kLargestWavSamples) {
        ShowMessage("The result would have " + std::to_string(count) + " samples; a WAV file holds at most " +
                    std::to_string(kLargestWavSamples) + ".");
        return false;
    }
    return true;
}

int ModelProgressStride(int N)
{
    return std::max(N / 100, 1);
}

int ModelProgressSteps(int N)
{
    const int stride = ModelProgressStride(N);
    return (N + stride - 1) / stride;
}
