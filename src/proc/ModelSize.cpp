/*
 * Checks the size of a generated sound before it is made and spaces out its progress steps.
 */
#include "proc/ModelSize.h"

#include "toolkit/Application.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {
// The sizes of a WAV file are 32-bit, its header takes 36 bytes of them.
constexpr std::int64_t LargestMonoWav16 = (0xFFFFFFFFll - 36) / 2;
} // namespace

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
    // Widened before multiplying, since the product can exceed an int: 65536 * 65536 is 2^32.
    const std::int64_t count = static_cast<std::int64_t>(N) * R;
    if (count > LargestMonoWav16) {
        ShowMessage("The result would have " + std::to_string(count) + " samples; a WAV file holds at most " +
                    std::to_string(LargestMonoWav16) + ".");
        return false;
    }
    return true;
}

int ModelProgressStride(int N)
{
    // At least 1, as a stride of 0 would divide by zero in ModelProgressSteps.
    return std::max(N / 100, 1);
}

int ModelProgressSteps(int N)
{
    const int stride = ModelProgressStride(N);
    // Rounded up so that a partial last stride counts: N = 1055 has stride 10 and 106 steps.
    return (N + stride - 1) / stride;
}
