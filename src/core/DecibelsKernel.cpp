#include "core/DecibelsKernel.h"

#include "core/Errors.h"
#include "core/VectorLn.h"

#include <algorithm>
#include <numbers>

using namespace simd;

namespace {

constexpr double DecibelsPerNeper = 10.0 / std::numbers::ln10;
constexpr double FloorLimit = 1e38;

// The lanes of x from i on, count - i of them, the rest filled with fill.
V4 TailOf(const double* x, int i, int count, double fill)
{
    V4 v = Splat<V4>(fill);
    for (int j = i; j < count; ++j)
        v[j - i] = x[j];
    return v;
}

} // namespace

TL_SIMD_CLONES void DecibelsKernel(double* x, int count, int zeros)
{
    // Four chains of minima, so that no lane waits for the previous vector.
    V4 smallest[4] = {Splat<V4>(FloorLimit), Splat<V4>(FloorLimit), Splat<V4>(FloorLimit), Splat<V4>(FloorLimit)};
    I4 anyPositive{}, anyOther{}, anyInfinite{};
    const auto scan = [&](V4 v, I4 valid, int chain) {
        const I4 positive = (v > 0.0) & valid;
        anyInfinite |= v > DBL_MAX;
        const V4 candidate = positive ? v : Splat<V4>(FloorLimit);
        smallest[chain] = candidate < smallest[chain] ? candidate : smallest[chain];
        anyPositive |= positive;
        anyOther |= ~positive & valid;
    };
    int i = 0;
    for (; i + 16 <= count; i += 16)
        for (int chain = 0; chain < 4; ++chain)
            scan(Load<V4>(x + i + 4 * chain), ~I4{}, chain);
    for (; i + 4 <= count; i += 4)
        scan(Load<V4>(x + i), ~I4{}, 0);
    if (i < count)
        scan(TailOf(x, i, count, 0.0), I4{0, 1, 2, 3} < (count - i), 0);
    if (AnyLane(anyInfinite))
        throw EOverflow();
    if (!AnyLane(anyPositive))
        return;
    if (!AnyLane(anyOther) && zeros == 0) {
        MLnBlock(x, x, count, DecibelsPerNeper);
        return;
    }
    V4 least4 = smallest[0];
    for (int chain = 1; chain < 4; ++chain)
        least4 = smallest[chain] < least4 ? smallest[chain] : least4;
    const double least = std::min(std::min(least4[0], least4[1]), std::min(least4[2], least4[3]));
    // Non-positive lanes take the logarithm of the smallest value: the floor.
    const auto convert = [&](V4 v) { return DecibelsPerNeper * Ln4(v > 0.0 ? v : Splat<V4>(least)); };
    for (i = 0; i + 4 <= count; i += 4)
        Store(x + i, convert(Load<V4>(x + i)));
    if (i < count) {
        const V4 v = convert(TailOf(x, i, count, least));
        for (int j = i; j < count; ++j)
            x[j] = v[j - i];
    }
    std::fill(x + count, x + count + zeros, convert(Splat<V4>(least))[0]);
}
