/*
 * Multiplies frames by a window and joins the half-overlapping results, four lanes at a time with
 * a scalar loop for the rest. The carry array links successive OverlapAdd calls: each adds the
 * half left by the previous frame and leaves its own second half there.
 */
#include "core/WindowedOverlap.h"

#include "core/Simd.h"

#include <algorithm>
#include <limits>

using namespace simd;

namespace {

constexpr int Lanes = kLanes<F64x4>;

TL_INLINE void ApplyWindowBody(const double* frame, const double* window, double* out, int count)
{
    int i = 0;
    for (; i + Lanes <= count; i += Lanes)
        Store(out + i, Load<F64x4>(frame + i) * Load<F64x4>(window + i));
    for (; i < count; ++i)
        out[i] = frame[i] * window[i];
}

} // namespace

TL_SIMD_KERNEL(void, ApplyWindow, (const double* frame, const double* window, double* out, int count),
               (frame, window, out, count))

namespace {

TL_INLINE double OverlapAddBody(const double* windowed, double* carry, double* out, int hop)
{
    F64x4 largest = Splat<F64x4>(-std::numeric_limits<double>::infinity());
    int i = 0;
    for (; i + Lanes <= hop; i += Lanes) {
        // The old carry must be read before the store below replaces it. A hop of 6 takes one pass
        // here and two scalar steps.
        const F64x4 v = Load<F64x4>(windowed + i) + Load<F64x4>(carry + i);
        Store(out + i, v);
        // A NaN sum compares false and leaves the maximum as it was; std::max in the scalar loop,
        // with result first, does the same.
        largest = v > largest ? v : largest;
        Store(carry + i, Load<F64x4>(windowed + hop + i));
    }
    double result = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
    for (; i < hop; ++i) {
        out[i] = windowed[i] + carry[i];
        result = std::max(result, out[i]);
        carry[i] = windowed[hop + i];
    }
    return result;
}

} // namespace

TL_SIMD_KERNEL(double, OverlapAdd, (const double* windowed, double* carry, double* out, int hop),
               (windowed, carry, out, hop))
