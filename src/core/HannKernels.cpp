/*
 * Smooths the real and imaginary halves of a packed spectrum with three-point weights and squares
 * them into powers, either over the real half itself or into another array together with their
 * range. Bins at the ends run in scalar code, where a missing neighbour counts as zero; those
 * between go four at a time. The in-place kernel must move upwards and carry the last unsmoothed
 * real value along.
 */
#include "core/HannKernels.h"

#include "core/Simd.h"

#include <algorithm>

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
    // The test is strict because the load at k + 1 reads up to index k + 4. With n = 8 one vector
    // covers bins 1 to 4, and bins 5 to 7 are left to the scalar loop.
    for (; k + 4 < n; k += 4) {
        const F64x4 cur = Load<F64x4>(r + k);
        // r[k - 1] already holds a power, so the left neighbours are built from rPrev and cur; r[k
        // + 4] is still unsmoothed input.
        const F64x4 re = Smoothed(F64x4{rPrev, cur[0], cur[1], cur[2]}, cur, Load<F64x4>(r + k + 1));
        const F64x4 im = Smoothed(Load<F64x4>(s + k - 1), Load<F64x4>(s + k), Load<F64x4>(s + k + 1));
        rPrev = cur[3];
        Store(r + k, re * re + im * im);
    }
    for (; k < n; ++k)
        scalarAt(k);
}

TL_INLINE TPowerRange HannPowersKernelBody(const double* x, int n, double* powers)
{
    const double* r = x;
    const double* s = x + n;
    // Starting all lanes from the power of bin 0 keeps lanes that no vector reaches from
    // distorting the range. It reads x[0] and x[n], hence n >= 1.
    F64x4 least = Splat<F64x4>(PowerAt(r, s, 0, n)), largest = least;
    const auto scalarAt = [&](int k) {
        const double p = PowerAt(r, s, k, n);
        powers[k] = p;
        least[0] = std::min(least[0], p);
        largest[0] = std::max(largest[0], p);
    };
    int k = 0;
    // Bins 0 .. 3 alone, so that the vectors are stored on whole lines.
    for (; k < 4 && k < n; ++k)
        scalarAt(k);
    for (; k + 4 < n; k += 4) {
        const F64x4 p = Powers4(r, s, k);
        Store(powers + k, p);
        least = p < least ? p : least;
        largest = p > largest ? p : largest;
    }
    for (; k < n; ++k)
        scalarAt(k);
    return {std::min(std::min(least[0], least[1]), std::min(least[2], least[3])),
            std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]))};
}

} // namespace

TL_SIMD_KERNEL(void, HannPowerKernel, (double* x, int n), (x, n))
TL_SIMD_KERNEL(TPowerRange, HannPowersKernel, (const double* x, int n, double* powers), (x, n, powers))
