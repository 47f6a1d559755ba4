#include "core/WindowedOverlap.h"

#include "core/Simd.h"

#include <algorithm>
#include <limits>

using namespace simd;

namespace {

TL_INLINE double WindowedOverlapAddBody(const double* frame, const double* window, double* carry, double* out,
                                        int hop)
{
    constexpr int Lanes = kLanes<F64x4>;
    F64x4 largest = Splat<F64x4>(-std::numeric_limits<double>::infinity());
    int i = 0;
    for (; i + Lanes <= hop; i += Lanes) {
        const F64x4 v = Load<F64x4>(frame + i) * Load<F64x4>(window + i) + Load<F64x4>(carry + i);
        Store(out + i, v);
        largest = v > largest ? v : largest;
        Store(carry + i, Load<F64x4>(frame + hop + i) * Load<F64x4>(window + hop + i));
    }
    double result = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
    for (; i < hop; ++i) {
        out[i] = frame[i] * window[i] + carry[i];
        result = std::max(result, out[i]);
        carry[i] = frame[hop + i] * window[hop + i];
    }
    return result;
}

} // namespace

TL_SIMD_KERNEL(double, WindowedOverlapAdd, (const double* frame, const double* window, double* carry, double* out,
               int hop),
               (frame, window, carry, out, hop))
