/*
 * Finds peaks and sums of magnitudes by keeping a running result in each vector lane, folding the
 * lanes into one number at the end and finishing the leftover elements in scalar code. Empty input
 * gives zeros, since every accumulator starts there.
 */
#include "core/Norms.h"

#include "core/Simd.h"

#include <algorithm>
#include <cmath>

using namespace simd;

namespace {

TL_INLINE F64x4 Abs(F64x4 v)
{
    return v < 0.0 ? -v : v;
}
TL_INLINE F64x4 Larger(F64x4 a, F64x4 b)
{
    return a > b ? a : b;
}
TL_INLINE double LargestLane(F64x4 v)
{
    return std::max(std::max(v[0], v[1]), std::max(v[2], v[3]));
}
TL_INLINE double SumOfLanes(F64x4 v)
{
    return (v[0] + v[1]) + (v[2] + v[3]);
}

TL_INLINE double PeakMagnitudeBody(const double* x, int n)
{
    // Two independent maxima let the two loads of a round proceed without waiting for each other.
    F64x4 m0{}, m1{};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        m0 = Larger(m0, Abs(Load<F64x4>(x + i)));
        m1 = Larger(m1, Abs(Load<F64x4>(x + i + 4)));
    }
    double peak = LargestLane(Larger(m0, m1));
    for (; i < n; ++i)
        peak = std::max(peak, std::fabs(x[i]));
    return peak;
}

TL_INLINE TNorms NormsOfBody(const double* x, int n)
{
    F64x4 l1{}, squares{}, largest{};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const F64x4 v = Abs(Load<F64x4>(x + i));
        l1 += v;
        squares += v * v;
        largest = Larger(largest, v);
    }
    // Each lane has summed every fourth element, so the rounding of the sums can differ from that
    // of a plain left-to-right loop.
    TNorms norms{SumOfLanes(l1), SumOfLanes(squares), LargestLane(largest)};
    for (; i < n; ++i) {
        const double v = std::fabs(x[i]);
        norms.l1 += v;
        norms.sumSquares += v * v;
        norms.largest = std::max(norms.largest, v);
    }
    return norms;
}

} // namespace

TL_SIMD_KERNEL(double, PeakMagnitude, (const double* x, int n), (x, n))
TL_SIMD_KERNEL(TNorms, NormsOf, (const double* x, int n), (x, n))
