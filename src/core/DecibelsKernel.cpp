#include "core/DecibelsKernel.h"

#include "core/Errors.h"
#include "core/VectorLn.h"

#include <algorithm>

using namespace simd;

namespace {

constexpr double FloorLimit = 1e38;

// The lanes of x from i on, count - i of them, the rest filled with fill.
TL_INLINE F64x4 TailOf(const double* x, int i, int count, double fill)
{
    F64x4 v = Splat<F64x4>(fill);
    for (int j = i; j < count; ++j)
        v[j - i] = x[j];
    return v;
}

// What the first pass finds: four chains of minima of the positive values,
// so that no lane waits for the previous vector, and the kinds of values seen.
struct TScan {
    F64x4 smallest[4] = {Splat<F64x4>(FloorLimit), Splat<F64x4>(FloorLimit), Splat<F64x4>(FloorLimit),
                         Splat<F64x4>(FloorLimit)};
    I64x4 anyPositive{}, anyOther{}, anyInfinite{};
};

// The valid lanes of v into chain of the scan.
TL_INLINE void ScanLanes(TScan& scan, F64x4 v, I64x4 valid, int chain)
{
    const I64x4 positive = (v > 0.0) & valid;
    scan.anyInfinite |= v > DBL_MAX;
    const F64x4 candidate = positive ? v : Splat<F64x4>(FloorLimit);
    scan.smallest[chain] = candidate < scan.smallest[chain] ? candidate : scan.smallest[chain];
    scan.anyPositive |= positive;
    scan.anyOther |= ~positive & valid;
}

// Non-positive lanes take the logarithm of the smallest value: the floor.
TL_INLINE F64x4 Decibels4(F64x4 v, double least)
{
    return kDecibelsPerNeper * Ln4(v > 0.0 ? v : Splat<F64x4>(least));
}

TL_INLINE void DecibelsKernelBody(double* x, int count, int zeros)
{
    TScan scan;
    int i = 0;
    for (; i + 16 <= count; i += 16)
        for (int chain = 0; chain < 4; ++chain)
            ScanLanes(scan, Load<F64x4>(x + i + 4 * chain), ~I64x4{}, chain);
    for (; i + 4 <= count; i += 4)
        ScanLanes(scan, Load<F64x4>(x + i), ~I64x4{}, 0);
    if (i < count)
        ScanLanes(scan, TailOf(x, i, count, 0.0), I64x4{0, 1, 2, 3} < (count - i), 0);
    if (AnyLane(scan.anyInfinite))
        throw EOverflow();
    if (!AnyLane(scan.anyPositive))
        return;
    if (!AnyLane(scan.anyOther) && zeros == 0) {
        MLnBlock(x, x, count, kDecibelsPerNeper);
        return;
    }
    F64x4 least4 = scan.smallest[0];
    for (int chain = 1; chain < 4; ++chain)
        least4 = scan.smallest[chain] < least4 ? scan.smallest[chain] : least4;
    const double least = std::min(std::min(least4[0], least4[1]), std::min(least4[2], least4[3]));
    for (i = 0; i + 4 <= count; i += 4)
        Store(x + i, Decibels4(Load<F64x4>(x + i), least));
    if (i < count) {
        const F64x4 v = Decibels4(TailOf(x, i, count, least), least);
        for (int j = i; j < count; ++j)
            x[j] = v[j - i];
    }
    std::fill(x + count, x + count + zeros, Decibels4(Splat<F64x4>(least), least)[0]);
}

} // namespace

TL_SIMD_KERNEL(void, DecibelsKernel, (double* x, int count, int zeros), (x, count, zeros))
