#include "core/HannKernels.h"

#include "core/DecibelsKernel.h"
#include "core/Simd.h"
#include "core/VectorLn.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace simd;

namespace {

// 0.5 v[k] - 0.25 (v[k-1] + v[k+1]).
template <class T> TL_INLINE T Smoothed(T prev, T cur, T next)
{
    return 0.5 * cur - 0.25 * (prev + next);
}

// The power of bin k alone, from the values as they were.
TL_INLINE double PowerAt(const double* r, const double* s, int k, int n)
{
    const double re = Smoothed(k > 0 ? r[k - 1] : 0.0, r[k], k + 1 < n ? r[k + 1] : 0.0);
    const double im = Smoothed(k > 0 ? s[k - 1] : 0.0, s[k], k + 1 < n ? s[k + 1] : 0.0);
    return re * re + im * im;
}

// The powers of bins k .. k + 3, for 0 < k and k + 4 < n.
TL_INLINE F64x4 Powers4(const double* r, const double* s, int k)
{
    const F64x4 re = Smoothed(Load<F64x4>(r + k - 1), Load<F64x4>(r + k), Load<F64x4>(r + k + 1));
    const F64x4 im = Smoothed(Load<F64x4>(s + k - 1), Load<F64x4>(s + k), Load<F64x4>(s + k + 1));
    return re * re + im * im;
}

TL_INLINE void HannPowerKernelBody(double* x, int n)
{
    double* r = x;
    const double* s = x + n;
    // r[k-1] as it was: the power overwrites r as it goes.
    double rPrev = 0.0;
    const auto scalarAt = [&](int k) {
        const double re = Smoothed(rPrev, r[k], k + 1 < n ? r[k + 1] : 0.0);
        const double im = Smoothed(k > 0 ? s[k - 1] : 0.0, s[k], k + 1 < n ? s[k + 1] : 0.0);
        rPrev = r[k];
        r[k] = re * re + im * im;
    };
    int k = 0;
    if (n > 0)
        scalarAt(k++);
    for (; k + 4 < n; k += 4) {
        const F64x4 cur = Load<F64x4>(r + k);
        const F64x4 re = Smoothed(F64x4{rPrev, cur[0], cur[1], cur[2]}, cur, Load<F64x4>(r + k + 1));
        const F64x4 im = Smoothed(Load<F64x4>(s + k - 1), Load<F64x4>(s + k), Load<F64x4>(s + k + 1));
        rPrev = cur[3];
        Store(r + k, re * re + im * im);
    }
    for (; k < n; ++k)
        scalarAt(k);
}

// The level of each lane of a vector of powers; lanes not a positive, normal,
// finite number are marked in unusual (decibels only).
template <bool Decibels> TL_INLINE F64x4 Levels4(F64x4 power, I64x4& unusual)
{
    if constexpr (Decibels) {
        unusual |= ~((power >= DBL_MIN) & (power <= DBL_MAX));
        return kDecibelsPerNeper * LnOfNormal4(power, I64x4{});
    } else {
        return F64x4{std::sqrt(power[0]), std::sqrt(power[1]), std::sqrt(power[2]), std::sqrt(power[3])};
    }
}

template <bool Decibels> TL_INLINE bool LevelsOf(const double* x, int n, double* levels, double& largest)
{
    const double* r = x;
    const double* s = x + n;
    I64x4 unusual{};
    F64x4 top = Splat<F64x4>(std::numeric_limits<double>::lowest());
    int k = 1;
    for (; k + 4 < n; k += 4) {
        const F64x4 v = Levels4<Decibels>(Powers4(r, s, k), unusual);
        Store(levels + k, v);
        top = v > top ? v : top;
    }
    // Bin 0 and the last few bins, four at a time, the vector filled up with 1.
    int single[8] = {0};
    int singles = n > 0 ? 1 : 0;
    for (; k < n; ++k)
        single[singles++] = k;
    for (int first = 0; first < singles; first += 4) {
        F64x4 power = Splat<F64x4>(1.0);
        for (int lane = 0; lane < 4 && first + lane < singles; ++lane)
            power[lane] = PowerAt(r, s, single[first + lane], n);
        const F64x4 v = Levels4<Decibels>(power, unusual);
        for (int lane = 0; lane < 4 && first + lane < singles; ++lane) {
            levels[single[first + lane]] = v[lane];
            top[0] = v[lane] > top[0] ? v[lane] : top[0];
        }
    }
    largest = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
    return !AnyLane(unusual);
}

TL_INLINE bool HannLevelsKernelBody(const double* x, int n, bool decibels, double* levels, double& largest)
{
    return decibels ? LevelsOf<true>(x, n, levels, largest) : LevelsOf<false>(x, n, levels, largest);
}

} // namespace

TL_SIMD_KERNEL(void, HannPowerKernel, (double* x, int n), (x, n))
TL_SIMD_KERNEL(bool, HannLevelsKernel, (const double* x, int n, bool decibels, double* levels, double& largest),
               (x, n, decibels, levels, largest))
