#include "core/ScaleKernels.h"

#include <cmath>

double PeakMagnitude(const double* x, int n)
{
    // Four independent lanes, so that the compiler keeps them in vectors.
    double lanes[4] = {};
    int i = 0;
    for (; i + 4 <= n; i += 4)
        for (int r = 0; r < 4; ++r) {
            const double v = std::fabs(x[i + r]);
            lanes[r] = lanes[r] > v ? lanes[r] : v;
        }
    for (; i < n; ++i) {
        const double v = std::fabs(x[i]);
        lanes[0] = lanes[0] > v ? lanes[0] : v;
    }
    const double low = lanes[0] > lanes[1] ? lanes[0] : lanes[1];
    const double high = lanes[2] > lanes[3] ? lanes[2] : lanes[3];
    return low > high ? low : high;
}

void StoreTruncated(std::int16_t* to, const double* x, int n, double factor)
{
    for (int i = 0; i < n; ++i)
        to[i] = static_cast<std::int16_t>(static_cast<std::int32_t>(x[i] * factor));
}
